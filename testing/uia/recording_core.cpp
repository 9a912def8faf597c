// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// A UI Automation core for the tests of the Windows program: a UIAutomationCore.dll that stands
// in the system folder of the tests' Wine prefix in place of Wine's, whose own core delivers no
// event to any client. It exports the six functions Qt's UI Automation bridge resolves, says that
// a client listens, and writes down what a screen reader would receive, a line each, in the UTF-8
// file named by ALGEBRINO_UIA_RECORD:
//   root        NAME                              the window's element handed to a client
//   focus       NAME  DESCRIPTION  HELP  VALUE    a focus change, read from the focused element
//   notification KIND  PROCESSING  SOURCE  TEXT   a notification event; SOURCE is the name of the
//                                                 element raising it ("window TITLE" for a window's
//                                                 host provider)
//   property    ID  NEW VALUE                     a property change
//   setvalue    NAME  TEXT  STATE  VALUE AFTER    the core set an element's value, as a dictation
//                                                 or switch-access tool does (STATE: "read-only"
//                                                 or "editable", as the element says it is)
// Fields are separated by tabs; a tab or a line end inside a text is written as a space.
//
// It also stands in for such a tool: while the UTF-8 file named by ALGEBRINO_UIA_FILL holds a
// line "NAME<TAB>TEXT", the next element to take the focus whose name begins with NAME has its
// value set to TEXT through its Value pattern (the line is then taken out of the file). The value
// is set once the program has finished with the focus change, as a tool's call arrives.

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

#include <string>
#include <vector>

// UI Automation's IValueProvider, which the headers at hand do not declare. Outside the unnamed
// namespace: the compiler would otherwise take the objects that implement it, which live in
// the program, for objects that cannot exist, and drop the calls.
struct IValueProviderLike : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};

namespace {

constexpr int FocusChangedEventId = 20005;
constexpr PROPERTYID NamePropertyId = 30005;
constexpr PROPERTYID HelpTextPropertyId = 30013;
constexpr PROPERTYID FullDescriptionPropertyId = 30159;
constexpr PATTERNID ValuePatternId = 10002;
constexpr GUID IID_ValueProvider = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};

constexpr GUID IID_RawElementProviderSimple = {
    0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
// Asked of an element to learn whether it is one of this core's host providers.
constexpr GUID IID_RecordingHost = {0x5b7c1e2a, 0x3f4d, 0x4e8b, {0x9a, 0x61, 0x0c, 0x2d, 0x7e, 0x44, 0x1f, 0x93}};

std::string Utf8(const wchar_t* text, size_t length)
{
    std::wstring clean(text ? text : L"", text ? length : 0);
    for (wchar_t& c : clean)
        if (c == L'\t' || c == L'\r' || c == L'\n')
            c = L' ';
    if (clean.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, clean.data(), static_cast<int>(clean.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, clean.data(), static_cast<int>(clean.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string Utf8(BSTR text)
{
    return Utf8(text, text ? SysStringLen(text) : 0);
}

std::string Text(const VARIANT& value)
{
    return value.vt == VT_BSTR ? Utf8(value.bstrVal) : std::string();
}

void Record(const std::string& line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ALGEBRINO_UIA_RECORD", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const std::string whole = line + "\n";
    DWORD written = 0;
    WriteFile(file, whole.data(), static_cast<DWORD>(whole.size()), &written, nullptr);
    CloseHandle(file);
}

std::string Property(IRawElementProviderSimple* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (!element || FAILED(element->GetPropertyValue(id, &value)))
        return {};
    std::string text = Text(value);
    VariantClear(&value);
    return text;
}

// What a screen reader reads of an element's text: its Value pattern.
std::string Value(IRawElementProviderSimple* element)
{
    IUnknown* pattern = nullptr;
    if (!element || FAILED(element->GetPatternProvider(ValuePatternId, &pattern)) || !pattern)
        return {};
    std::string text;
    IValueProviderLike* provider = nullptr;
    if (SUCCEEDED(pattern->QueryInterface(IID_ValueProvider, reinterpret_cast<void**>(&provider))) && provider) {
        BSTR value = nullptr;
        if (SUCCEEDED(provider->get_Value(&value))) {
            text = Utf8(value);
            SysFreeString(value);
        }
        provider->Release();
    }
    pattern->Release();
    return text;
}

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

// A file's whole text, or nothing when it cannot be read.
bool ReadWholeFile(const wchar_t* path, std::string& text)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[4096];
    DWORD read = 0;
    text.clear();
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return true;
}

void WriteWholeFile(const wchar_t* path, const std::string& text)
{
    HANDLE file =
        CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

// Whether the fill file holds a text for the element named `name`; if so, takes it out of the
// file into `text`.
bool TakeFill(const std::string& name, std::string& text)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ALGEBRINO_UIA_FILL", path, MAX_PATH);
    std::string all;
    if (length == 0 || length >= MAX_PATH || !ReadWholeFile(path, all))
        return false;
    std::string kept;
    bool found = false;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        const std::string line = all.substr(start, end - start);
        const size_t tab = line.find('\t');
        if (!found && tab != std::string::npos && name.compare(0, tab, line, 0, tab) == 0) {
            text = line.substr(tab + 1);
            found = true;
        } else if (!line.empty()) {
            kept += line + "\n";
        }
        start = end + 1;
    }
    if (found)
        WriteWholeFile(path, kept);
    return found;
}

struct Fill {
    IRawElementProviderSimple* element;
    std::string name;
    std::string text;
};
std::vector<Fill> fills; // on the program's window thread only

// Sets the values waiting, from the window thread's message loop.
void CALLBACK SetValues(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    std::vector<Fill> waiting;
    waiting.swap(fills);
    for (Fill& fill : waiting) {
        std::string state = "no Value pattern";
        IUnknown* pattern = nullptr;
        if (SUCCEEDED(fill.element->GetPatternProvider(ValuePatternId, &pattern)) && pattern) {
            IValueProviderLike* provider = nullptr;
            if (SUCCEEDED(pattern->QueryInterface(IID_ValueProvider, reinterpret_cast<void**>(&provider))) &&
                provider) {
                BOOL readOnly = FALSE;
                provider->get_IsReadOnly(&readOnly);
                state = readOnly ? "read-only" : "editable";
                const std::wstring value = Wide(fill.text);
                provider->SetValue(value.c_str());
                provider->Release();
            }
            pattern->Release();
        }
        Record("setvalue\t" + fill.name + "\t" + fill.text + "\t" + state + "\t" + Value(fill.element));
        fill.element->Release();
    }
}

// What UiaHostProviderFromHwnd hands out: the element of a window as the system sees it, with
// the window's title as its name.
class HostProvider final : public IRawElementProviderSimple {
public:
    explicit HostProvider(HWND window) : window_(window) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_RawElementProviderSimple) ||
            IsEqualGUID(riid, IID_RecordingHost)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT* value) override
    {
        VariantInit(value);
        if (id == NamePropertyId) {
            wchar_t title[256] = {};
            GetWindowTextW(window_, title, 256);
            value->vt = VT_BSTR;
            value->bstrVal = SysAllocString(title);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override
    {
        *host = nullptr;
        return S_OK;
    }

private:
    HWND window_;
    LONG references_ = 1;
};

// Whether an element is one of this core's host providers.
bool IsHost(IRawElementProviderSimple* element)
{
    void* host = nullptr;
    if (!element || FAILED(element->QueryInterface(IID_RecordingHost, &host)) || !host)
        return false;
    static_cast<IRawElementProviderSimple*>(host)->Release();
    return true;
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* element)
{
    Record("root\t" + Property(element, NamePropertyId));
    return element ? 1 : 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = IsWindow(window) ? new HostProvider(window) : nullptr;
    return *provider ? S_OK : E_INVALIDARG;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, int event)
{
    if (event == FocusChangedEventId) {
        // One after the other, as a screen reader asks them.
        const std::string name = Property(element, NamePropertyId);
        const std::string description = Property(element, FullDescriptionPropertyId);
        const std::string help = Property(element, HelpTextPropertyId);
        const std::string value = Value(element);
        Record("focus\t" + name + "\t" + description + "\t" + help + "\t" + value);
        std::string text;
        if (element && TakeFill(name, text)) {
            element->AddRef();
            fills.push_back({element, name, text});
            SetTimer(nullptr, 0, 0, SetValues);
        }
    }
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple*, PROPERTYID id, VARIANT, VARIANT newValue)
{
    Record("property\t" + std::to_string(id) + "\t" + Text(newValue));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing, BSTR text, BSTR)
{
    const std::string source = (IsHost(element) ? "window " : "") + Property(element, NamePropertyId);
    Record("notification\t" + std::to_string(kind) + "\t" + std::to_string(processing) + "\t" + source + "\t" +
           Utf8(text));
    return S_OK;
}

} // extern "C"
