#include "sobre.h"

#include "ui_sobre.h"

#include <QScreen>

namespace xifrolet {

TAboutBox::TAboutBox(QWidget* parent) : ui::Dialeg(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    move(screen()->availableGeometry().center() - rect().center());
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormActivate()
{
    ui->OKButton->setFocus();
}

} // namespace xifrolet
