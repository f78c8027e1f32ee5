#pragma once

/// The classes that the application's Java layer implements; docs/java-layer.md lists their methods.
namespace JavaClasses {

inline constexpr const char* store = "com/tarv/pay/JniApi";
inline constexpr const char* ads = "com/tarv/ad/AdsApi";
inline constexpr const char* analytics = "com/tarv/analytics/AnalyticsApi";
inline constexpr const char* adViews = "com/tarv/ad/common/JniAdAbout";
inline constexpr const char* application = "com/tarv/common/JniAbout";

} // namespace JavaClasses
