// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// UI Automation notification events, raised through the system's UIAutomationCore.dll, loaded
// from the system folder only and resolved at run time as Qt does.

#include "platform/uia_notification.h"

#include <QTimer>
#include <QWindow>

#include <windows.h>

#include <oleauto.h> // after windows.h, which it needs

namespace algebrino::platform {

namespace {

// The values of UI Automation's NotificationKind and NotificationProcessing.
constexpr int NotificationKindOther = 4;
constexpr int NotificationProcessingImportantAll = 0;

// The entry points are looked up by name, not linked, so the program still starts where the
// library or a function is missing; what is not found stays null. The library is not freed, which
// keeps the pointers valid.
struct UiaCore {
    using ClientsAreListening = BOOL(WINAPI*)();
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
    using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

    ClientsAreListening clientsAreListening = nullptr;
    HostProviderFromHwnd hostProviderFromHwnd = nullptr;
    RaiseNotificationEvent raiseNotificationEvent = nullptr;

    UiaCore()
    {
        HMODULE core = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!core)
            return;
        clientsAreListening = reinterpret_cast<ClientsAreListening>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaClientsAreListening")));
        hostProviderFromHwnd = reinterpret_cast<HostProviderFromHwnd>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
        raiseNotificationEvent = reinterpret_cast<RaiseNotificationEvent>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    }
    bool Ready() const { return clientsAreListening && hostProviderFromHwnd && raiseNotificationEvent; }
};

const UiaCore& Core()
{
    // Made at the first call and kept, a failed load included: the lookup is not tried again.
    static const UiaCore core;
    return core;
}

BSTR ToBstr(const QString& text)
{
    // The length is passed, so a zero character inside the text does not cut it. The caller frees
    // the result with SysFreeString.
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), static_cast<UINT>(text.size()));
}

void Raise(QWidget* window, const QString& text)
{
    const UiaCore& core = Core();
    QWindow* handle = window->window()->windowHandle();
    // Ready is tested before clientsAreListening is called, as that pointer may be null. The
    // handle is null while the top-level widget has no native window.
    if (!core.Ready() || !handle || !core.clientsAreListening())
        return;
    IUnknown* provider = nullptr;
    // On success the provider carries a reference, given back by the Release below.
    if (FAILED(core.hostProviderFromHwnd(reinterpret_cast<HWND>(handle->winId()), &provider)) || !provider)
        return;
    BSTR displayString = ToBstr(text);
    BSTR activityId = ToBstr(QStringLiteral("algebrino"));
    core.raiseNotificationEvent(provider, NotificationKindOther, NotificationProcessingImportantAll, displayString,
                                activityId);
    SysFreeString(displayString);
    SysFreeString(activityId);
    provider->Release();
}

} // namespace

void RaiseUiaNotification(QWidget* window, const QString& text)
{
    // The window is the timer's context: if it is destroyed first, the call is dropped and the
    // captured pointer is not used. The text is captured by value, as it must outlive this call.
    QTimer::singleShot(0, window, [window, text] { Raise(window, text); });
}

} // namespace algebrino::platform
