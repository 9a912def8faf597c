// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each control of the window does, as the window description says it (window/form1.ui: a
// control's property OnClick, OnChange, OnDblClick or OnHelp names the handler of that event).
// ALGEBRINO_FORM_EVENTS(EVENT) calls EVENT(control, event, handler) once a bound event; both
// windows bind their controls with it, the page's script reads the same description.

#include "checking/answer_box.h"
#include "form1_events.h" // made from the description at build time (cmake/FormEvents.cmake)

#include <string_view>

namespace algebrino::flow {

struct FormEvent {
    std::string_view control;
    std::string_view event;
    std::string_view handler;
};

#define ALGEBRINO_FORM_EVENT_ENTRY(control, event, handler) FormEvent{#control, #event, #handler},
inline constexpr FormEvent FormEvents[] = {ALGEBRINO_FORM_EVENTS(ALGEBRINO_FORM_EVENT_ENTRY)};
#undef ALGEBRINO_FORM_EVENT_ENTRY

// The number of the box a control is ("Edit12": 12), 0 for a control that is not a box.
constexpr int BoxOfControl(std::string_view control)
{
    constexpr std::string_view prefix = "Edit";
    if (control.substr(0, prefix.size()) != prefix || control.size() == prefix.size())
        return 0;
    int number = 0;
    for (const char c : control.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number >= 1 && number <= BoxTable::Count ? number : 0;
}

// Whether the description binds event `event` of box `number`.
constexpr bool BoxBinds(int number, std::string_view event)
{
    for (const FormEvent& e : FormEvents)
        if (BoxOfControl(e.control) == number && e.event == event)
            return true;
    return false;
}

// The boxes whose double-click and help key the description binds are those that give a hint.
constexpr bool HintsBoundWhereGiven()
{
    for (int number = 1; number <= BoxTable::Count; ++number)
        if (BoxBinds(number, "OnDblClick") != GivesHint(number) || BoxBinds(number, "OnHelp") != GivesHint(number))
            return false;
    return true;
}
static_assert(HintsBoundWhereGiven(),
              "window/form1.ui: the boxes bound to a hint handler (OnDblClick, OnHelp) must be those that give a hint");

} // namespace algebrino::flow
