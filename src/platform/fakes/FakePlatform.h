#pragma once

#include "platform/fakes/FakeApplication.h"
#include "platform/fakes/FakeMessageBoxes.h"
#include "platform/fakes/FakeModalDialogs.h"
#include "platform/fakes/FakePrinters.h"
#include "platform/fakes/FakeProgramStarter.h"
#include "platform/fakes/FakeRegistry.h"
#include "platform/fakes/FakeScreenMetrics.h"
#include "platform/fakes/FakeShell.h"
#include "platform/fakes/FakeSoundPlayer.h"

namespace platform {

// Every service replaced by its fake for the object's lifetime:
//
//     platform::FakePlatform fake;
//     main.miHelp_Click(); // main: a started frmMain, German in effect
//     QCOMPARE(fake.shell.calls.size(), 1);
//
// The destructor puts the real services back.
class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeApplication application;
    FakeMessageBoxes messageBoxes;
    FakeModalDialogs modalDialogs;
    FakePrinters printers;
    FakeProgramStarter programStarter;
    FakeRegistry registry;
    FakeScreenMetrics screenMetrics;
    FakeShell shell;
    FakeSoundPlayer soundPlayer;
};

} // namespace platform
