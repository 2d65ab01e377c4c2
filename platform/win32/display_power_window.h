#pragma once

// The class of the hidden window that receives the console display's power-setting
// notifications (tests send it notifications of their own).
inline constexpr wchar_t kDisplayPowerWindowClass[] = L"HollowlightDisplayPower";
