#include "components/PrimarySelection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>
#include <utility>

namespace platform {

namespace {

const QString plainText = QStringLiteral("text/plain");

// Plain text read when it is asked for, or the text it was given to keep.
class SelectedText : public QMimeData {
public:
    explicit SelectedText(const std::function<QString()>& read)
        : read_(read)
    {
    }

    void keep() { kept_ = read_(); }

    QStringList formats() const override { return {plainText}; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        if (mimeType != plainText)
            return {};
        return kept_ ? *kept_ : read_();
    }

private:
    std::function<QString()> read_;
    std::optional<QString> kept_;
};

} // namespace

PrimarySelection::PrimarySelection(std::function<QString()> selectedText)
    : selectedText_(std::move(selectedText))
{
}

PrimarySelection::~PrimarySelection()
{
    // The text can no longer be read from the box.
    keep();
}

void PrimarySelection::offer()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (offered_ || !clipboard->supportsSelection())
        return;
    auto* offer = new SelectedText(selectedText_);
    clipboard->setMimeData(offer, QClipboard::Selection); // the clipboard owns it
    offered_ = offer;
}

void PrimarySelection::keep()
{
    if (offered_)
        static_cast<SelectedText*>(offered_.data())->keep();
    offered_.clear();
}

void PrimarySelection::withdraw()
{
    if (offered_)
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    offered_.clear();
}

} // namespace platform
