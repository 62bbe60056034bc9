// A UI Automation client for the tests: it reads what a Windows screen
// reader reads of a program, through the flat client functions of
// uiautomationcore.dll (Wine implements more of these than of the COM
// interface). Its output is for machines: one JSON object a line, each
// flushed at once.
//
// It says {"kind":"ready"} once it has found those functions, then reads
// commands on standard input, one a line, in UTF-8:
//   listen CAPTION  listens for the events below in each top-level window
//                   captioned CAPTION and all that UI Automation puts
//                   below it (a message box of that window, say); then
//                   {"kind":"listening","caption":...,"windows":N,"events":[...]}
//                   with the events it could listen for
//   tree CAPTION    each top-level window captioned CAPTION, element by
//                   element, parents before their children; then
//                   {"kind":"tree-end","caption":...,"windows":N}
//   windows         each visible top-level window that has a caption, as
//                   {"kind":"window","caption":...,"hwnd":N}; then
//                   {"kind":"windows-end","windows":N}
//   quit            ends the client, as does the end of its input
// Events are listened for window by window: Wine delivers no event of
// another process's provider to a client that listens on the desktop.
// The elements of the trees are kept until the client ends (see kept).
//
// Every line has "kind" and "time", in seconds since the client started, by
// a monotonic clock. Each element, in a tree or as an event's source, has
// name, controlType, automationId, className, helpText, focusable, focused,
// enabled, hwnd (its own window's handle) and rect, its bounding rectangle
// [left, top, width, height] in screen pixels; a property that the element
// does not give is null. In a tree, "window" is the top-level window's
// handle and "depth" 0 for it, 1 for its children. An event line
// ({"kind":"event"}) has "event", its name, beside its source's properties.
// A failure is a line {"kind":"error","message":...} with "status", the
// HRESULT, where there is one.
//   uia_client.exe
#include <windows.h>

#include <oleauto.h>
// Not uiautomation.h: its uiautomationcoreapi.h names a parameter "new",
// which C++ cannot compile.
#include <uiautomationclient.h>

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What MinGW-w64's headers lack of the flat client API, which only their
// uiautomationcoreapi.h begins to declare, under names of our own, so that
// a later header that has them cannot clash.
namespace uia {

using Node = struct NodeHandle*;
using EventHandle = struct EventHandleTag*;

enum ConditionType : int { ConditionTrue = 0 };
struct Condition {
    ConditionType type;
};

enum Scope : int { ScopeElement = 0x1, ScopeSubtree = 0x7 };
enum ElementMode : int { ElementModeFull = 0x1 };
enum Normalize : int { NormalizeNone = 0 };

struct CacheRequest {
    Condition* viewCondition;
    Scope scope;
    PROPERTYID* properties;
    int propertyCount;
    PATTERNID* patterns;
    int patternCount;
    ElementMode elementMode;
};

struct EventArgs {
    int type;
    EVENTID eventId;
};

using EventCallback = void(WINAPI*)(EventArgs* args, SAFEARRAY* requestedData, BSTR treeStructure);

// The functions, found in the DLL at start.
struct Functions {
    HRESULT(WINAPI* nodeFromHandle)(HWND window, Node* node) = nullptr;
    BOOL(WINAPI* nodeRelease)(Node node) = nullptr;
    HRESULT(WINAPI* hUiaNodeFromVariant)(VARIANT* value, Node* node) = nullptr;
    HRESULT(WINAPI* getUpdatedCache)(Node node, CacheRequest* request, Normalize normalize,
                                     Condition* normalizeCondition, SAFEARRAY** requestedData,
                                     BSTR* treeStructure) = nullptr;
    HRESULT(WINAPI* navigate)(Node node, NavigateDirection direction, Condition* condition,
                              CacheRequest* request, SAFEARRAY** requestedData, BSTR* treeStructure) = nullptr;
    HRESULT(WINAPI* addEvent)(Node node, EVENTID eventId, EventCallback callback, Scope scope,
                              PROPERTYID* properties, int propertyCount, CacheRequest* request,
                              EventHandle* event) = nullptr;
    HRESULT(WINAPI* removeEvent)(EventHandle event) = nullptr;
};

// Control types are numbered from 50000 in this order.
const char* const controlTypes[] = {
    "Button", "Calendar", "CheckBox", "ComboBox", "Edit", "Hyperlink", "Image", "ListItem", "List",
    "Menu", "MenuBar", "MenuItem", "ProgressBar", "RadioButton", "ScrollBar", "Slider", "Spinner",
    "StatusBar", "Tab", "TabItem", "Text", "ToolBar", "ToolTip", "Tree", "TreeItem", "Custom", "Group",
    "Thumb", "DataGrid", "DataItem", "Document", "SplitButton", "Window", "Pane", "Header",
    "HeaderItem", "Table", "TitleBar", "Separator", "SemanticZoom", "AppBar",
};
constexpr int firstControlType = 50000;

} // namespace uia

struct Event {
    EVENTID id;
    const char* name;
};

// What a screen reader speaks on: the focus moving, an entry's text
// changing, a window opening or closing, and the program's announcements.
const Event events[] = {
    {20005, "focus-changed"},  {20015, "text-changed"}, {20016, "window-opened"},
    {20017, "window-closed"},  {20035, "notification"},
};

struct Property {
    PROPERTYID id;
    const char* key;
};

const Property properties[] = {
    {UIA_NamePropertyId, "name"},
    {UIA_ControlTypePropertyId, "controlType"},
    {UIA_AutomationIdPropertyId, "automationId"},
    {UIA_ClassNamePropertyId, "className"},
    {UIA_HelpTextPropertyId, "helpText"},
    {UIA_IsKeyboardFocusablePropertyId, "focusable"},
    {UIA_HasKeyboardFocusPropertyId, "focused"},
    {UIA_IsEnabledPropertyId, "enabled"},
    {UIA_NativeWindowHandlePropertyId, "hwnd"},
    {UIA_BoundingRectanglePropertyId, "rect"},
};

// A tree deeper or larger than this is taken for a provider that goes in
// circles.
constexpr int deepest = 64;
constexpr int mostElements = 10000;

uia::Functions api;
const auto started = std::chrono::steady_clock::now();
std::mutex output;

std::string Utf8(const wchar_t* text, int length)
{
    if (length <= 0)
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring Utf16(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring utf16(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, utf16.data(), size);
    return utf16;
}

std::string Quoted(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string Seconds()
{
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - started;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", since.count());
    return text;
}

std::string Handle(HWND window)
{
    return std::to_string(static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
}

std::string HexStatus(HRESULT status)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(status));
    return Quoted(text);
}

// One line of output, written whole: events come on Wine's event thread
// while a tree may be printed on the main one.
class Line {
public:
    explicit Line(const char* kind)
        : text("{\"kind\":" + Quoted(kind) + ",\"time\":" + Seconds())
    {
    }

    Line& add(const char* key, const std::string& json)
    {
        text += ",\"";
        text += key;
        text += "\":";
        text += json;
        return *this;
    }

    void print()
    {
        text += "}\n";
        const std::lock_guard<std::mutex> lock(output);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }

private:
    std::string text;
};

void PrintError(const std::string& what, HRESULT status = S_OK)
{
    Line line("error");
    line.add("message", Quoted(what));
    if (FAILED(status))
        line.add("status", HexStatus(status));
    line.print();
}

std::string ControlTypeName(LONG id)
{
    const LONG index = id - uia::firstControlType;
    if (index >= 0 && index < static_cast<LONG>(std::size(uia::controlTypes)))
        return Quoted(uia::controlTypes[index]);
    return Quoted(std::to_string(id));
}

std::string DoubleArray(SAFEARRAY* array)
{
    LONG lower = 0;
    LONG upper = -1;
    if (!array || SafeArrayGetDim(array) != 1 || FAILED(SafeArrayGetLBound(array, 1, &lower))
        || FAILED(SafeArrayGetUBound(array, 1, &upper)))
        return "null";
    std::string json = "[";
    for (LONG index = lower; index <= upper; ++index) {
        double value = 0;
        SafeArrayGetElement(array, &index, &value);
        if (index > lower)
            json += ',';
        json += Number(value);
    }
    return json + "]";
}

std::string Json(const VARIANT& value, PROPERTYID property)
{
    switch (V_VT(&value)) {
    case VT_BSTR:
        return Quoted(Utf8(V_BSTR(&value), static_cast<int>(SysStringLen(V_BSTR(&value)))));
    case VT_BOOL:
        return V_BOOL(&value) != VARIANT_FALSE ? "true" : "false";
    case VT_I4:
        return property == UIA_ControlTypePropertyId ? ControlTypeName(V_I4(&value))
                                                     : std::to_string(V_I4(&value));
    case VT_R8 | VT_ARRAY:
        return DoubleArray(V_ARRAY(&value));
    default:
        // Empty, or UI Automation's reserved value for "not supported".
        return "null";
    }
}

// The cache request that every call here makes: the element alone, in the
// raw view (every element the program's provider gives, as a screen
// reader's own review reaches them), with all the properties above.
struct Request {
    uia::Condition everything{uia::ConditionTrue};
    std::vector<PROPERTYID> ids;
    uia::CacheRequest cache{};

    Request()
    {
        for (const Property& property : properties)
            ids.push_back(property.id);
        cache.viewCondition = &everything;
        cache.scope = uia::ScopeElement;
        cache.properties = ids.data();
        cache.propertyCount = static_cast<int>(ids.size());
        cache.elementMode = uia::ElementModeFull;
    }
};

Request* request = nullptr;

// Requested data: a row for each element (here only one), its node in
// column 0 and the properties asked for after it.
void AddProperties(Line& line, SAFEARRAY* data)
{
    for (size_t i = 0; i < std::size(properties); ++i) {
        LONG index[2] = {0, static_cast<LONG>(i + 1)};
        VARIANT value;
        VariantInit(&value);
        const std::string json = SUCCEEDED(SafeArrayGetElement(data, index, &value))
                                     ? Json(value, properties[i].id)
                                     : "null";
        VariantClear(&value);
        line.add(properties[i].key, json);
    }
}

uia::Node NodeOf(SAFEARRAY* data)
{
    LONG index[2] = {0, 0};
    VARIANT value;
    VariantInit(&value);
    uia::Node node = nullptr;
    if (SUCCEEDED(SafeArrayGetElement(data, index, &value)))
        api.hUiaNodeFromVariant(&value, &node);
    VariantClear(&value);
    return node;
}

// The element in the given direction from `node`, as requested data; null
// where there is none.
SAFEARRAY* Navigate(uia::Node node, NavigateDirection direction)
{
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    const HRESULT status = api.navigate(node, direction, &request->everything, &request->cache, &data, &structure);
    SysFreeString(structure);
    if (FAILED(status)) {
        PrintError("UiaNavigate failed", status);
        return nullptr;
    }
    return data;
}

// Every element that a tree gave, kept until the client ends. In the
// program's process, Wine 10 releases an element's provider on a thread of
// its own, not on the program's thread as UI Automation promises a
// provider that asks for COM's threading: Qt then frees the provider on
// that thread but takes it out of its cache only later, on its own, and a
// focus change in between finds the freed provider there, and the program
// crashes (seen on a busy machine at the first Tab after a tree).
std::vector<uia::Node> kept;

struct Walk {
    std::string window;
    int elements = 0;
    bool cutShort = false;
};

void PrintTree(Walk& walk, uia::Node node, SAFEARRAY* data, int depth)
{
    if (depth > deepest || walk.elements >= mostElements) {
        walk.cutShort = true;
        return;
    }
    Line line("element");
    line.add("window", walk.window).add("depth", std::to_string(depth));
    AddProperties(line, data);
    line.print();
    ++walk.elements;

    SAFEARRAY* childData = Navigate(node, NavigateDirection_FirstChild);
    while (childData && !walk.cutShort) {
        uia::Node child = NodeOf(childData);
        SAFEARRAY* nextData = nullptr;
        if (child) {
            PrintTree(walk, child, childData, depth + 1);
            nextData = Navigate(child, NavigateDirection_NextSibling);
            kept.push_back(child);
        }
        SafeArrayDestroy(childData);
        childData = nextData;
    }
    SafeArrayDestroy(childData);
}

bool PrintWindowTree(HWND window)
{
    uia::Node node = nullptr;
    HRESULT status = api.nodeFromHandle(window, &node);
    if (FAILED(status)) {
        PrintError("UiaNodeFromHandle failed", status);
        return false;
    }
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    status = api.getUpdatedCache(node, &request->cache, uia::NormalizeNone, nullptr, &data, &structure);
    SysFreeString(structure);
    bool printed = false;
    if (FAILED(status) || !data) {
        PrintError("UiaGetUpdatedCache failed", status);
    } else {
        Walk walk{Handle(window)};
        PrintTree(walk, node, data, 0);
        if (walk.cutShort)
            PrintError("the tree goes deeper than " + std::to_string(deepest) + " levels or beyond "
                       + std::to_string(mostElements) + " elements");
        printed = true;
    }
    SafeArrayDestroy(data);
    kept.push_back(node);
    return printed;
}

std::wstring Caption(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring caption(static_cast<size_t>(length) + 1, L'\0');
    caption.resize(static_cast<size_t>(GetWindowTextW(window, caption.data(), length + 1)));
    return caption;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The visible top-level windows, front to back.
std::vector<HWND> VisibleWindows()
{
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> WindowsCaptioned(const std::string& caption)
{
    const std::wstring wanted = Utf16(caption);
    std::vector<HWND> found;
    for (HWND window : VisibleWindows()) {
        if (Caption(window) == wanted)
            found.push_back(window);
    }
    return found;
}

void PrintWindows()
{
    int count = 0;
    for (HWND window : VisibleWindows()) {
        const std::wstring caption = Caption(window);
        if (caption.empty())
            continue;
        Line("window")
            .add("caption", Quoted(Utf8(caption.data(), static_cast<int>(caption.size()))))
            .add("hwnd", Handle(window))
            .print();
        ++count;
    }
    Line("windows-end").add("windows", std::to_string(count)).print();
}

void PrintTrees(const std::string& caption)
{
    int printed = 0;
    for (HWND window : WindowsCaptioned(caption))
        printed += PrintWindowTree(window) ? 1 : 0;
    Line("tree-end").add("caption", Quoted(caption)).add("windows", std::to_string(printed)).print();
}

const char* EventName(EVENTID id)
{
    for (const Event& event : events) {
        if (event.id == id)
            return event.name;
    }
    return "unknown";
}

void WINAPI OnEvent(uia::EventArgs* args, SAFEARRAY* data, BSTR /*treeStructure*/)
{
    Line line("event");
    line.add("event", Quoted(args ? EventName(args->eventId) : "unknown"));
    if (data)
        AddProperties(line, data);
    line.print();
}

template <typename Pointer>
bool Resolve(HMODULE library, const char* name, Pointer& function)
{
    const FARPROC found = GetProcAddress(library, name);
    // Through the one function type that converts to any other unwarned.
    function = reinterpret_cast<Pointer>(reinterpret_cast<void (*)()>(found));
    if (!found)
        PrintError(std::string("uiautomationcore.dll has no ") + name);
    return found != nullptr;
}

bool LoadFunctions()
{
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    if (!library) {
        PrintError("uiautomationcore.dll cannot be loaded", HRESULT_FROM_WIN32(GetLastError()));
        return false;
    }
    // Each is tried, so that every missing one is named.
    bool all = Resolve(library, "UiaNodeFromHandle", api.nodeFromHandle);
    all = Resolve(library, "UiaNodeRelease", api.nodeRelease) && all;
    all = Resolve(library, "UiaHUiaNodeFromVariant", api.hUiaNodeFromVariant) && all;
    all = Resolve(library, "UiaGetUpdatedCache", api.getUpdatedCache) && all;
    all = Resolve(library, "UiaNavigate", api.navigate) && all;
    all = Resolve(library, "UiaAddEvent", api.addEvent) && all;
    all = Resolve(library, "UiaRemoveEvent", api.removeEvent) && all;
    return all;
}

// The events listened for, to be ended before the client ends.
std::vector<uia::EventHandle> listening;

// The names of the events it now listens for in that window.
std::vector<std::string> ListenIn(HWND window)
{
    uia::Node node = nullptr;
    const HRESULT found = api.nodeFromHandle(window, &node);
    if (FAILED(found)) {
        PrintError("UiaNodeFromHandle failed", found);
        return {};
    }
    std::vector<std::string> names;
    for (const Event& event : events) {
        uia::EventHandle handle = nullptr;
        const HRESULT status = api.addEvent(node, event.id, OnEvent, uia::ScopeSubtree, nullptr, 0,
                                            &request->cache, &handle);
        if (FAILED(status)) {
            PrintError(std::string("cannot listen for ") + event.name, status);
            continue;
        }
        listening.push_back(handle);
        names.push_back(event.name);
    }
    api.nodeRelease(node);
    return names;
}

void Listen(const std::string& caption)
{
    std::string names;
    int windows = 0;
    for (HWND window : WindowsCaptioned(caption)) {
        const std::vector<std::string> heard = ListenIn(window);
        if (heard.empty())
            continue;
        ++windows;
        names.clear();
        for (const std::string& name : heard) {
            if (!names.empty())
                names += ',';
            names += Quoted(name);
        }
    }
    Line("listening")
        .add("caption", Quoted(caption))
        .add("windows", std::to_string(windows))
        .add("events", "[" + names + "]")
        .print();
}

void ReadCommands()
{
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        std::string command(buffer);
        while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
            command.pop_back();
        if (command == "quit")
            return;
        if (command.rfind("listen ", 0) == 0)
            Listen(command.substr(7));
        else if (command.rfind("tree ", 0) == 0)
            PrintTrees(command.substr(5));
        else if (command == "windows")
            PrintWindows();
        else if (!command.empty())
            PrintError("unknown command: " + command);
    }
}

} // namespace

int main()
{
    // Bytes as they are: no CR added before each LF, none taken away.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    // Multithreaded: the main thread blocks in reading its input and pumps
    // no messages, which a single-threaded apartment would need.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) || !LoadFunctions())
        return 1;
    Request everything;
    request = &everything;
    Line("ready").print();
    ReadCommands();
    for (uia::EventHandle handle : listening)
        api.removeEvent(handle);
    for (uia::Node node : kept)
        api.nodeRelease(node);
    Line("bye").print();
    CoUninitialize();
    return 0;
}
