#pragma once

/// What the program tells the user. The wording is established, spelling included.
namespace pelmo::msg {

// Project files
inline constexpr char kProjectDataError[] = "Data of project error!";
inline constexpr char kVersionTooLow[] = "The software version too low!";
inline constexpr char kSaveOrOpenFileError[] = "Save or open file error!";

// Screens and elements
inline constexpr char kLoadBitmapFailed[] = "Load bitmap failed!";
inline constexpr char kTooManyScreens[] = "The maximum of screen is two hundreds and fifty-six!";
inline constexpr char kScreenNumberRange[] = "Please enter an integer between 1 and 65535.";
inline constexpr char kScreenNumberTaken[] = "A screen with this number already exists!";
inline constexpr char kLastScreen[] = "The last screen can't be deleted!";
inline constexpr char kDescriptionTooLong[] =
    "Can't input more than ten chinese characters or twenty english characters!";
inline constexpr char kStationIdRange[] = "Please enter an integer between 1 and 255.";
/// For an ID that may also be the broadcast ID, 0.
inline constexpr char kStationIdOutOfRange[] = "Please input an int between 1and 255!";
inline constexpr char kSetKeyBesideSettableRegister[] =
    "In the same screen,SET function key can't exist with register's set!";

// Devices and address lists
inline constexpr char kAddressListError[] = "Haven't select device or address list file error!";
inline constexpr char kSaveAddressListFailed[] = "Save address file failed!";
/// Each of these is followed by the file's name: on opening a project,
inline constexpr char kAddressListDamaged[] = "Address list file is damaged, it was left as it is!";
inline constexpr char kAddressListUnreadable[] =
    "Address list file cannot be read, it was left as it is!";
inline constexpr char kProjectListDamaged[] =
    "The project's copy of the address list is damaged, the device's address list file was left "
    "as it is!";
/// on choosing a device,
inline constexpr char kAddressListReadInPart[] =
    "Address list file is damaged, only what could be read of it is used! The file was left as "
    "it is.";
/// and on opening the address list editor.
inline constexpr char kAddressListSaveKeepsCopy[] =
    "Address list file is damaged, a save keeps it as a backup first!";
inline constexpr char kProjectListShownInPart[] =
    "The project's copy of the address list is damaged, only what could be read of it is shown!";
/// Why a list of which no copy can be kept is not saved over.
inline constexpr char kAddressListNotCopied[] =
    "The address list file cannot be read, so no copy of it could be kept.";
inline constexpr char kDeviceNameEmpty[] = "Please input device name!";
inline constexpr char kDeviceNameCharacters[] =
    R"(Device name can't  input following characters:\ / : ? > < | * "")";
inline constexpr char kDeviceNameExists[] = "The device name has existed!";
inline constexpr char kBufferLengthRange[] =
    "Communication buffer length is ranged from 8 to 65535!";
inline constexpr char kNoProtocol[] = "There is no protocol plug-in in the folder \"Protocol\"!";

// Editing an address list
inline constexpr char kGroupNameEmpty[] = "Please input element group name!";
inline constexpr char kGroupNameFormat[] = "The format of element group error!";
inline constexpr char kGroupNameExists[] = "The element group name has existed!";
inline constexpr char kTooManyGroups[] = "Too manny element groups!";
inline constexpr char kElementNameEmpty[] = "Please Input Element Name And Element Group Name!";
inline constexpr char kStartNumberEmpty[] = "The number of start element is empty!";
inline constexpr char kBatchTooLong[] = "Sum of start num and num of new can't beyond 65535!";
inline constexpr char kAddressFormat[] = "Address format error!";
inline constexpr char kAddressCharacters[] = "Address format of address list error!";
inline constexpr char kNameOrAddressRepeated[] = "Address or element name repeat!";
inline constexpr char kGroupOrElementEmpty[] = "Group Name or Element Name is empty!";

// The address check; the first four follow a screen's description
inline constexpr char kLightAddressMissing[] = "'s address of light don't exist!";
inline constexpr char kRegisterAddressMissing[] = "'s address of register don't exist!";
inline constexpr char kDynamicTextAddressMissing[] = "'s address of dynamic text don't exist!";
inline constexpr char kChartAddressMissing[] = "'s address of Histogram or Graph don't exist!";
inline constexpr char kTooManyElements[] = "Too many element!";
inline constexpr char kChiefLimitBelowStep[] =
    "On chief button,if data is unsigned or hex,uper-limit must bigger than addvalue!";

// Panel-wide tables
inline constexpr char kSetPasswordFirst[] = "Please set password first!";
inline constexpr char kCommTimeError[] = "Communication time error!";
inline constexpr char kOvertimeError[] = "Overtime time error!";
inline constexpr char kSettingScreenRange[] = "Please input an int between 0 and 65535!";
inline constexpr char kAddressBeyondList[] = "The address beyond of address list!";
inline constexpr char kAddressNotSuccessive[] =
    "Address isn't successional,please edit other sections!";
inline constexpr char kTooManyAlarms[] =
    "The maximal alarm num is  thirty-two,please select other sections!";
inline constexpr char kAlarmKeyTaken[] =
    "Alarms need the ALM key. Please take it off the function key or chief button first!";
inline constexpr char kTooManyCopyTargets[] = "Have arrived maximal group number!";

// The simulator
inline constexpr char kDllFileError[] = "DLL file error!";
inline constexpr char kOpenPortFailed[] = "Open Port Failed!";
inline constexpr char kElementAddressMissing[] = "Element address dosn't exist!";
inline constexpr char kTooManyGraphPoints[] =
    "In the same screen,hits of graph can't more than three hundreds and eighty-four!";
inline constexpr char kWriteRegisterError[] = "Write register error!";

} // namespace pelmo::msg
