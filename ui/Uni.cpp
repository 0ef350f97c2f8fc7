#include "Uni.h"

#include <VolumeCalculation.h>
#include <platform/TApplication.h>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    setupUi(client());
    publish("FormCreate", &TForm1::FormCreate);
    publish("BitBtn1Click", &TForm1::BitBtn1Click);
    loadForm();
}

void TForm1::FormCreate()
{
    calc::resetCalculation(calc::calculationState);
}

void TForm1::BitBtn1Click()
{
    calc::calculate(calc::calculationState, *this);
}

std::string TForm1::editText(calc::DimensionBox box) const
{
    const platform::TEdit* const boxes[] = {Edit1, Edit2, Edit3};
    return boxes[static_cast<int>(box)]->text().toStdString();
}

void TForm1::showMessage(std::string_view text, std::string_view caption)
{
    platform::TApplication::instance()->showMessage(fromUtf8(text), fromUtf8(caption));
}

void TForm1::setResultCaption(std::string_view text)
{
    Label4->setText(fromUtf8(text));
}

char TForm1::decimalSeparator() const
{
    return platform::TApplication::instance()->decimalSeparator();
}
