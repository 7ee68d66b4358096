#pragma once

#include "MainViewActions.h"

#include <memory>

class DemoMovieLink;

// The Help menu's and the help tool item's links: each opens one page, in
// the interface language of the view's settings, in the user's browser or
// mail program. A program that does not start is only logged.

/// The online help's introduction.
class HelpMenuLink : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};
using OpenHelpIntroAction = HelpMenuLink; // the help tool item opens what the menu item opens

/// The change history of the program's web site ("What's New").
class HistoryMenuLink : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};

/// The page of sample addresses and settings on the program's web site.
class SampleAddressesLink : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};
using SampleAddressesLink2 = SampleAddressesLink; // the same page for callers without a menu item

/// A prepared mail that recommends the program to a friend.
class RecommendByMailAction : public ViewAction {
public:
    using ViewAction::ViewAction;

protected:
    void run(AddressParser& view) override;
};

/// The demo page in a window of the program, made at the first choice on
/// the view's shell; later choices bring that window forward.
class DemoMenuAction : public ViewAction {
public:
    explicit DemoMenuAction(AddressParser* view);
    ~DemoMenuAction() override;
    DemoMovieLink* demo() const { return m_demo.get(); }

protected:
    void run(AddressParser& view) override;

private:
    std::unique_ptr<DemoMovieLink> m_demo;
};
