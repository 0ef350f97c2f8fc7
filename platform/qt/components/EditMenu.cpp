/*
 * Builds the menu afresh on each call, enabling commands by the state of the text and the
 * clipboard, then waits until it closes and returns the choice without carrying it out.
 */
#include "components/EditMenu.h"

#include "components/EditText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace platform {

std::optional<EditAction> EditMenu::choose(QWidget* box, const EditText& text, const QPoint& at)
{
    QMenu menu(box);
    const auto add = [&menu](const QString& name, EditAction action, bool enabled) {
        QAction* item = menu.addAction(name);
        item->setData(int(action));
        item->setEnabled(enabled);
    };
    add(QStringLiteral("&Cofnij"), EditAction::Undo, text.canUndo());
    menu.addSeparator();
    add(QStringLiteral("Wy&tnij"), EditAction::Cut, text.hasSelection());
    add(QStringLiteral("&Kopiuj"), EditAction::Copy, text.hasSelection());
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(QStringLiteral("Wk&lej"), EditAction::Paste, clipboard != nullptr && clipboard->hasText());
    add(QStringLiteral("&Usuń"), EditAction::EraseSelection, text.hasSelection());
    menu.addSeparator();
    // Disabled once the selection covers the whole text, and for an empty text too, where 0 > 0
    // and 0 < 0 both fail.
    add(QStringLiteral("Zaznacz &wszystko"), EditAction::SelectAll,
        text.selectionStart() > 0 || text.selectionEnd() < text.size());
    const QAction* chosen = menu.exec(at);
    // Closing the menu without a choice gives null, so this comes before the action's data is
    // read.
    if (chosen == nullptr)
        return std::nullopt;
    return static_cast<EditAction>(chosen->data().toInt());
}

} // namespace platform
