#pragma once

// GLFW's name for the XInput library it loads first, and the one that Wine's fault is in.
inline constexpr const wchar_t* kXInputLibrary = L"xinput1_4.dll";
