// SPDX-FileCopyrightText: 2026 The Xifrolet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lector.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace xifrolet::ui {

namespace {

// Qt's own menu item, which names itself after its caption, with the name
// that NomPerAlLector gives.
class ElementDeMenu : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ElementDeMenu(QWidget* menu, QAction* accio) : m_menu(menu), m_accio(accio) {}

    // The action part of this object lies at another address than the object itself, so the
    // pointer has to be cast to that base before it becomes a void*.
    void* interface_cast(QAccessible::InterfaceType tipus) override
    {
        return tipus == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }
    // Both pointers clear themselves when their object is destroyed, so an interface that outlives
    // its menu or action answers false; the methods below follow them unchecked and count on true.
    bool isValid() const override { return m_menu && m_accio; }
    QObject* object() const override { return m_accio; }
    QWindow* window() const override { return m_menu->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && m_accio->menu()
                   ? QAccessible::queryAccessibleInterface(m_accio->menu())
                   : nullptr;
    }
    int childCount() const override { return m_accio->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* fill) const override
    {
        return fill && m_accio->menu() && fill->object() == m_accio->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text tipus) const override
    {
        if (tipus == QAccessible::Name)
            return NomPerAlLector(m_accio->text());
        // A shortcut wins over the caption's letter: "&Fitxer" without one gives Alt+F, and with
        // neither the text is empty.
        if (tipus == QAccessible::Accelerator) {
            const QKeySequence drecera = m_accio->shortcut();
            return (drecera.isEmpty() ? QKeySequence::mnemonic(m_accio->text()) : drecera)
                .toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect lloc;
        if (auto* menu = qobject_cast<QMenu*>(m_menu))
            lloc = menu->actionGeometry(m_accio);
        else if (auto* barra = qobject_cast<QMenuBar*>(m_menu))
            lloc = barra->actionGeometry(m_accio);
        // actionGeometry counts from the menu's own corner, while accessibility wants screen
        // coordinates.
        return lloc.translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return m_accio->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State estat;
        estat.invisible = !m_menu->isVisible() || !m_accio->isVisible();
        QAction* activa = nullptr;
        if (auto* menu = qobject_cast<QMenu*>(m_menu))
            activa = menu->activeAction();
        else if (auto* barra = qobject_cast<QMenuBar*>(m_menu))
            activa = barra->activeAction();
        // An item is no widget and cannot hold the keyboard focus, so the menu's active one stands
        // for it.
        estat.focused = activa == m_accio;
        estat.disabled = m_accio->isSeparator() || !m_accio->isEnabled();
        estat.checkable = m_accio->isCheckable();
        estat.checked = m_accio->isChecked();
        return estat;
    }

    QStringList actionNames() const override
    {
        if (m_accio->isSeparator() || !m_accio->isEnabled())
            return {};
        return m_accio->menu() ? QStringList{showMenuAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& nom) override
    {
        if (!m_accio->isEnabled())
            return;
        if (nom == pressAction()) {
            m_accio->trigger();
        } else if (nom == showMenuAction()) {
            // The submenu is shown through the menu or bar that holds the item, by making the item
            // its active one; the action itself is not triggered.
            if (auto* menu = qobject_cast<QMenu*>(m_menu))
                menu->setActiveAction(m_accio);
            else if (auto* barra = qobject_cast<QMenuBar*>(m_menu))
                barra->setActiveAction(m_accio);
        }
    }
    QStringList keyBindingsForAction(const QString& nom) const override
    {
        if (nom != pressAction() || m_accio->shortcut().isEmpty())
            return {};
        return {m_accio->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QWidget> m_menu;
    QPointer<QAction> m_accio;
};

// Qt calls this with the object's class name and then those of its base classes, so subclasses of
// QAction arrive too, under the name that makes the cast sound. A null answer leaves the object to
// other factories; an interface returned belongs to Qt's cache, which deletes it.
QAccessibleInterface* ElementsDeMenu(const QString& classe, QObject* objecte)
{
    if (classe != QLatin1String("QAction"))
        return nullptr;
    auto* accio = static_cast<QAction*>(objecte);
    // One action can sit in a menu and a toolbar at once: the first menu or menu bar in the list
    // becomes the item's parent, and other holders are passed over.
    for (QObject* on : accio->associatedObjects()) {
        if (qobject_cast<QMenu*>(on) || qobject_cast<QMenuBar*>(on))
            return new ElementDeMenu(static_cast<QWidget*>(on), accio);
    }
    return nullptr;
}

// Shown, but not to a screen reader.
class LectorDeMuda : public QAccessibleWidget {
public:
    explicit LectorDeMuda(QWidget* etiqueta) : QAccessibleWidget(etiqueta, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text tipus) const override
    {
        return tipus == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                          : QAccessibleWidget::text(tipus);
    }
    QAccessible::State state() const override
    {
        QAccessible::State estat = QAccessibleWidget::state();
        estat.invisible = true;
        return estat;
    }
};

QAccessibleInterface* EtiquetesMudes(const QString& classe, QObject* objecte)
{
    // The meta-object's name carries the namespaces, as does the one Qt passes.
    if (classe != QLatin1String(EtiquetaMuda::staticMetaObject.className()))
        return nullptr;
    return new LectorDeMuda(static_cast<QWidget*>(objecte));
}

} // namespace

void DiuAmbElControl(QWidget& control, const QString& text)
{
    // Qt names as a control's labels only the labels beside it, and Orca
    // reads only the first.
    QWidget& pare = *control.parentWidget();
    // A later call finds the label again by this name: "Accepta" gives "AcceptaDit". Controls
    // under one parent need object names of their own, or they would share one label, tied to the
    // first.
    const QString nom = control.objectName() + QStringLiteral("Dit");
    auto* etiqueta = pare.findChild<QLabel*>(nom, Qt::FindDirectChildrenOnly);
    if (!etiqueta) {
        etiqueta = new QLabel(&pare);
        etiqueta->setObjectName(nom);
        // Showing the parent later shows its children too, except those hidden explicitly like
        // this.
        etiqueta->hide();
        etiqueta->setBuddy(&control);
    }
    etiqueta->setAccessibleName(text);
}

EtiquetaMuda::EtiquetaMuda(QWidget* parent) : QLabel(parent)
{
    // Installed once, as the first such label is built, and so before a reader can ask about one.
    static const bool registrada = (QAccessible::installFactory(EtiquetesMudes), true);
    Q_UNUSED(registrada);
}

void Diu(QWidget& control, const QString& text)
{
    // The description goes in first, because the focus change is what makes the reader read it.
    control.setAccessibleDescription(text);
    control.setFocus(Qt::OtherFocusReason);
}

QString NomPerAlLector(const QString& caption)
{
    QString nom;
    // An ampersand is skipped and the character after it kept, whatever it is: "R&&D" gives "R&D"
    // and "&Obre" gives "Obre". One at the very end has nothing after it, and the loop stops
    // before reading past the caption.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" shows one ampersand; a single one marks the accelerator.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        nom += caption[i];
    }
    // Three full stops, once and at the end; the single ellipsis character stays.
    if (nom.endsWith(QLatin1String("...")))
        nom.chop(3);
    return nom;
}

void NomenaElsMenus()
{
    // Further calls install nothing more. Qt keeps the interfaces it has made, so an item already
    // asked about keeps its old one: call this before the menus are read.
    static const bool registrada = (QAccessible::installFactory(ElementsDeMenu), true);
    Q_UNUSED(registrada);
}

} // namespace xifrolet::ui
