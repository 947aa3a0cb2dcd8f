// What the framework and the account keep in the settings store.
#pragma once

namespace tumblo::stored {

inline constexpr char kDeviceId[] = "deviceId";
inline constexpr char kPhone[] = "phone";
inline constexpr char kPlatform[] = "platform";

// Of the last successful login.
inline constexpr char kServerToken[] = "ServerToken";
inline constexpr char kServerId[] = "ServerId";
inline constexpr char kAppVersion[] = "APPVersion";

}  // namespace tumblo::stored
