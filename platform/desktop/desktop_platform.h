// Everything that a phone and its SDKs provide, on a desktop. While one of these exists, the interfaces lead to it.
#pragma once

#include "platform/desktop/desktop_android.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/recording_services.h"
#include "platform/desktop/sample_networks.h"
#include "platform/desktop/test_store.h"

namespace tumblo {

// Made after the engine, whose data folder it uses, and before the first scene.
class DesktopPlatform : public Provided<DesktopPlatform> {
 public:
  // Without a display it opens no browser, and its device is the same on every computer.
  explicit DesktopPlatform(bool headless)
      : device(headless ? DeviceFacts() : DeviceFacts::OfThisComputer()), browser(headless) {}

  DesktopDevice device;
  DesktopBrowser browser;
  DesktopAndroid android;

  RecordingAnalytics analytics;
  RecordingSocial social;
  RecordingAttribution attribution;
  TestStore store;

  SampleVideo video;
  SampleMopub mopub{video};
  SampleFacebook facebook{video};
  SampleAdmob admob{video};
  SampleAppLovin applovin{video};
  SampleIronSource ironsource{video};
};

}  // namespace tumblo
