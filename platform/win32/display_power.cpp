#include "platform/display_power.h"

#include <windows.h>

#include "display_power_window.h"

namespace platform {
namespace {

// GUID_CONSOLE_DISPLAY_STATE: its data is one DWORD, 0 off, 1 on, 2 dimmed.
constexpr GUID kConsoleDisplayState = {
    0x6fe69556, 0x704a, 0x47a0, {0x8f, 0x24, 0xc2, 0x8d, 0x93, 0x6f, 0xda, 0x47}};
constexpr DWORD kDisplayOff = 0;

// The display is on unless a notification said otherwise; registering brings one with the
// current state at once.
class PowerNotificationState final : public DisplayState {
  public:
    PowerNotificationState() {
        registerWindowClass();
        window_ = CreateWindowExW(0, kDisplayPowerWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), this);
        if (window_) {
            notification_ = RegisterPowerSettingNotification(window_, &kConsoleDisplayState,
                                                             DEVICE_NOTIFY_WINDOW_HANDLE);
        }
    }

    ~PowerNotificationState() override {
        if (notification_) {
            UnregisterPowerSettingNotification(notification_);
        }
        if (window_) {
            DestroyWindow(window_);
        }
    }

    PowerNotificationState(const PowerNotificationState&) = delete;
    PowerNotificationState& operator=(const PowerNotificationState&) = delete;

    bool canBeSeen() override { return displayOn_; }

  private:
    static void registerWindowClass() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kDisplayPowerWindowClass;
        RegisterClassW(&windowClass); // fails harmlessly when a second state registers it again
    }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        }
        auto* state =
            reinterpret_cast<PowerNotificationState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (state && message == WM_POWERBROADCAST && wParam == PBT_POWERSETTINGCHANGE) {
            state->notice(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam));
            return TRUE;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // A dimmed display still shows what is drawn.
    void notice(const POWERBROADCAST_SETTING& setting) {
        if (IsEqualGUID(setting.PowerSetting, kConsoleDisplayState) &&
            setting.DataLength >= sizeof(DWORD)) {
            DWORD value = 0;
            CopyMemory(&value, setting.Data, sizeof value);
            displayOn_ = value != kDisplayOff;
        }
    }

    HWND window_ = nullptr;
    HPOWERNOTIFY notification_ = nullptr;
    bool displayOn_ = true;
};

// A full-screen window asks for the display to stay on and turns the mouse trails off; the
// saver asks for nothing, and the trails are the user's.
class ExecutionStateAndTrails final : public UserDisplaySettings {
  public:
    ExecutionStateAndTrails() {
        if (!SystemParametersInfoW(SPI_GETMOUSETRAILS, 0, &mouseTrails_, 0)) {
            mouseTrails_ = -1;
        }
    }

    void putBack() override {
        SetThreadExecutionState(ES_CONTINUOUS);
        int current = 0;
        if (mouseTrails_ >= 0 && SystemParametersInfoW(SPI_GETMOUSETRAILS, 0, &current, 0) &&
            current != mouseTrails_) {
            SystemParametersInfoW(SPI_SETMOUSETRAILS, static_cast<UINT>(mouseTrails_), nullptr,
                                  SPIF_SENDCHANGE);
        }
    }

  private:
    int mouseTrails_ = -1; // -1: the system did not say
};

} // namespace

std::unique_ptr<DisplayState> systemDisplayState(NativeDisplay) {
    return std::make_unique<PowerNotificationState>();
}

std::unique_ptr<UserDisplaySettings> readUserDisplaySettings(NativeDisplay) {
    return std::make_unique<ExecutionStateAndTrails>();
}

} // namespace platform
