#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

// What a scene needs from the program that runs it, handed over when the scene is made: the
// clock its frames are timed by, and the way a start-up that cannot go on ends. Render itself
// knows nothing of the windowing library; the saver hands over its own clock and failure path,
// tests and benchmarks theirs.
class SceneHost {
  public:
    // Whether the windowing library is released before the process ends.
    enum class Windowing { Kept, Released };

    // Seconds of the saver's clock, in double precision: frames are paced and measured by it,
    // and the scene time is taken from it (see sceneTime).
    virtual double clockSeconds() const = 0;

    // Shows the messages one after another, then ends the process: the scene cannot be drawn.
    [[noreturn]] virtual void failStartup(std::initializer_list<std::string> messages,
                                          Windowing windowing) const = 0;

    // Where the mesh loader reports its progress while the scene is made: nowhere unless the
    // program asks for the report, so that a start prints nothing.
    virtual std::ostream& progressOutput() const {
        static std::ostream nowhere(nullptr);
        return nowhere;
    }

  protected:
    ~SceneHost() = default;
};
