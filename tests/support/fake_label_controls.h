#pragma once
// The label controls' double is the window's (support/fake_window.h):
// FakeLabelControls is another name of FakeWindow.
#include "support/fake_window.h"
