#pragma once

/// What the program tells the user. The wording is established, spelling included.
namespace pelmo::msg {

// Project files
inline constexpr char kProjectDataError[] = "Data of project error!";
inline constexpr char kVersionTooLow[] = "The software version too low!";
inline constexpr char kSaveOrOpenFileError[] = "Save or open file error!";

// Screens and elements
inline constexpr char kTooManyScreens[] = "The maximum of screen is two hundreds and fifty-six!";
inline constexpr char kDescriptionTooLong[] =
    "Can't input more than ten chinese characters or twenty english characters!";

// Devices and address lists
inline constexpr char kAddressListError[] = "Haven't select device or address list file error!";
inline constexpr char kOpenAddressListFailed[] = "Open DLL file failed!";
inline constexpr char kSaveAddressListFailed[] = "Save address file failed!";

// The address check; the first four follow a screen's description
inline constexpr char kLightAddressMissing[] = "'s address of light don't exist!";
inline constexpr char kRegisterAddressMissing[] = "'s address of register don't exist!";
inline constexpr char kDynamicTextAddressMissing[] = "'s address of dynamic text don't exist!";
inline constexpr char kChartAddressMissing[] = "'s address of Histogram or Graph don't exist!";
inline constexpr char kTooManyElements[] = "Too many element!";

// Panel-wide tables
inline constexpr char kSetPasswordFirst[] = "Please set password first!";

// The simulator
inline constexpr char kElementAddressMissing[] = "Element address dosn't exist!";

} // namespace pelmo::msg
