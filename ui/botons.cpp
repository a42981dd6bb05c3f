#include "botons.h"

#include <QAction>
#include <QIcon>
#include <QStyle>

namespace xifrolet::ui {

Boto::Boto(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(true);
}

BotoOk::BotoOk(QWidget* parent) : Boto(parent)
{
    setDefault(true);
    setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
}

BotoTornarHi::BotoTornarHi(QWidget* parent) : Boto(parent)
{
    setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
}

BotoTancar::BotoTancar(QWidget* parent) : Boto(parent)
{
    setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

BotoGlif::BotoGlif(QWidget* parent) : Boto(parent) {}

void BotoGlif::setGlif(const QString& fitxer)
{
    m_glif = fitxer;
    setIcon(QIcon(fitxer));
}

void LligaAccio(QAbstractButton& boto, QAction& accio)
{
    boto.setText(accio.text());
    QObject::connect(&boto, &QAbstractButton::clicked, &accio, &QAction::trigger);
}

} // namespace xifrolet::ui
