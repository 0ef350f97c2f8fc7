#include "components/TForm.h"

#include "components/AccessibleProvider.h"
#include "components/TBitBtn.h"
#include "components/TWinControl.h"
#include "messages/ErrorDisplay.h"
#include "rules/BorderIcons.h"
#include "rules/FormScaling.h"
#include "text/WideText.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The styles of a sizable window with these border icons.
DWORD windowStyleFor(const BorderIcons& icons)
{
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (icons.systemMenu)
        style |= WS_SYSMENU;
    if (icons.minimize)
        style |= WS_MINIMIZEBOX;
    if (icons.maximize)
        style |= WS_MAXIMIZEBOX;
    return style;
}

int screenPixelsPerInch()
{
    HDC const screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
}

} // namespace

// One owner for all forms. It is read when a form's class is registered and its window made, so it
// has to be set before then.
HWND TForm::ownerWindow_ = nullptr;

TForm::TForm()
    : client_(std::make_unique<FormClient>(*this))
    , scrolling_(*client_)
    , dialogKeys_(*this)
{
}

TForm::~TForm()
{
    // The destruction messages reach windowProcedure while this object is still whole. A window
    // destroyed earlier has already cleared the handle, so it is not destroyed twice.
    if (handle_ != nullptr)
        DestroyWindow(handle_);
}

void TForm::setOwnerWindow(HWND owner)
{
    ownerWindow_ = owner;
}

TForm* TForm::ofWindow(HWND window)
{
    // The class's procedure, not the window's: the tooltip subclasses it.
    if (window == nullptr
        || reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC)) != windowProcedure)
        return nullptr;
    // Null until WM_NCCREATE has stored the form, and again after WM_NCDESTROY.
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TForm::loadForm(const Handlers& handlers)
{
    load(handlers);
}

void TForm::applyWindowProperties()
{
    // The window takes them as it is made, once its components are ready.
}

void TForm::makeComponents()
{
    // Sized before the window exists, so that no change of theirs has a
    // window that is not shown yet paint again.
    for (const auto& component : client_->components())
        component->loaded();
    createWindow();
    for (const auto& component : client_->components())
        component->createWindow(handle_);
    scrolling_.update();
    hints_.attach(handle_);
    for (TWinControl* control : tabOrder_)
        if (control->showHint() && !control->hint().empty())
            hints_.addTool(control->handle(), widened(control->hint()));
}

std::string TForm::onCreate() const
{
    return client_->onCreate();
}

void TForm::runGuarded(const std::function<void()>& handler)
{
    ErrorDisplay::guard(handler);
}

void TForm::scaleForDensity()
{
    const int pixelsPerInch = screenPixelsPerInch();
    client_->setFontHeight(
        FormScaling::windowFontHeight(client_->font().height(), client_->pixelsPerInch(), pixelsPerInch));
    const FormScaling scaling(client_->font().textHeight(), client_->textHeight(), pixelsPerInch);
    if (!scaling.changesAnything())
        return;
    for (const auto& component : client_->components())
        component->scale(scaling);
}

void TForm::arrangeTabOrder()
{
    // Components without a place of their own follow, in the form's order.
    tabOrder_.clear();
    for (const auto& component : client_->components())
        if (auto* control = dynamic_cast<TWinControl*>(component.get()))
            tabOrder_.push_back(control);
    // Stable, so that equal places keep the form's order. Places 2, -1 and 0 are sorted as 0, 2,
    // -1.
    std::stable_sort(
        tabOrder_.begin(), tabOrder_.end(), [](const TWinControl* one, const TWinControl* other) {
            const auto key = [](const TWinControl* control) {
                return control->tabOrder() < 0 ? std::numeric_limits<int>::max() : control->tabOrder();
            };
            return key(one) < key(other);
        });
    // Renumbered without gaps, so each control's tab order is its index in the list.
    for (std::size_t position = 0; position < tabOrder_.size(); ++position)
        tabOrder_[position]->setTabOrder(static_cast<int>(position));
}

void TForm::createWindow()
{
    HINSTANCE const instance = GetModuleHandleW(nullptr);
    const std::wstring className = widened(client_->className());
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance, className.c_str(), &windowClass) == FALSE) {
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance;
        // The application's icon, which its window carries.
        if (ownerWindow_ != nullptr) {
            windowClass.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(ownerWindow_, GCLP_HICON));
            windowClass.hIconSm = reinterpret_cast<HICON>(GetClassLongPtrW(ownerWindow_, GCLP_HICONSM));
        }
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        windowClass.lpszClassName = className.c_str();
        RegisterClassExW(&windowClass);
    }
    CreateWindowExW(0, className.c_str(), widened(client_->caption()).c_str(),
        windowStyleFor(BorderIcons::parse(client_->borderIcons())), client_->left(), client_->top(),
        client_->outerWidth(), client_->outerHeight(), ownerWindow_, nullptr, instance, this);
}

void TForm::bindEvents(const Handlers& handlers)
{
    // A button naming an unknown handler makes loading fail, not its first click.
    for (TWinControl* control : tabOrder_)
        if (auto* button = dynamic_cast<TBitBtn*>(control))
            button->setClickHandler(handlerNamed(handlers, button->onClick()));
}

void TForm::showDesigned()
{
    // Placed with its frame where it was designed, not where the system would.
    SetWindowPos(handle_, nullptr, client_->left(), client_->top(), client_->outerWidth(),
        client_->outerHeight(), SWP_SHOWWINDOW | SWP_NOZORDER);
    SetForegroundWindow(handle_);
}

void TForm::showMaximized()
{
    ShowWindow(handle_, SW_SHOWMAXIMIZED);
}

void TForm::announce(std::string_view text)
{
    // Stored first, so the form already holds the text when the provider is told.
    announcement_ = text;
    if (AccessibleProvider* provider = AccessibleProvider::installed())
        provider->announced(*this);
}

void TForm::pointerMovedOver(HWND window, WPARAM wParam, LPARAM lParam)
{
    hints_.pointerMoved(window, wParam, lParam);
}

void TForm::controlFocused(TWinControl& control)
{
    // Kept when the focus leaves the window, so that activated can give it back.
    activeControl_ = &control;
}

LRESULT CALLBACK TForm::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come before this one, such as WM_GETMINMAXINFO, find no form and get the
    // default handling.
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    TForm* const form = ofWindow(window);
    if (form == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    // The result stays 0 if the handling is cut short by an exception.
    ErrorDisplay::guard([&] { result = form->handleMessage(message, wParam, lParam); });
    // The last message a window gets. The handle is cleared only now because handleMessage still
    // passes it to the default procedure.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
    }
    return result;
}

LRESULT TForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (dialogKeys_.handled(handle_, message, wParam))
        return 0;
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
            activated();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        activated();
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    case WM_SIZE:
        scrolling_.update();
        break;
    case WM_HSCROLL:
        scrolling_.scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        scrolling_.scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (auto* button
                = dynamic_cast<TBitBtn*>(client_->componentOfWindow(reinterpret_cast<HWND>(lParam)))) {
                button->click();
                return 0;
            }
        break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (auto* button = dynamic_cast<TBitBtn*>(client_->componentOfWindow(item.hwndItem))) {
            button->draw(item);
            return TRUE;
        }
        break;
    }
    case WM_GETOBJECT:
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            if (AccessibleProvider* provider = AccessibleProvider::installed())
                return provider->formClient(*this, wParam);
        break;
    case WM_DESTROY:
        if (endsProgram_)
            PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm::activated()
{
    // Back to the component that had the focus, or the first in tab order.
    TWinControl* target = activeControl_;
    if (target == nullptr && !tabOrder_.empty())
        target = tabOrder_.front();
    if (target != nullptr)
        target->setFocus();
}

void TForm::paint()
{
    PAINTSTRUCT painting{};
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
    HDC const context = BeginPaint(handle_, &painting);
    client_->paint(context);
    EndPaint(handle_, &painting);
}

} // namespace platform
