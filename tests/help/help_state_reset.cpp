// Gives every test a fresh help store and no help window left open.
#include "help/frm_help.h"
#include "help/help_store.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

class HelpStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { help::helpStore() = help::HelpStore{}; }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        delete help::frmHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new HelpStateReset);
    return true;
}();

}  // namespace
