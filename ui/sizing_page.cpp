#include "ui/sizing_page.h"

#include "calc/units.h"
#include "chart/chart_painter.h"
#include "chart/sizing_chart.h"
#include "sizing/csv_writer.h"
#include "sizing/display_number.h"
#include "sizing/flow_conversion.h"
#include "sizing/table_csv.h"
#include "ui/chart_view.h"
#include "ui/file_dialogs.h"
#include "ui/sizing_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pl {
namespace {

using SizingText::TColumn;
using SizingText::TRowMark;

constexpr int ColumnCount = int(TColumn::Count);
constexpr std::array<int, ColumnCount> ColumnWidths{72, 92, 84, 40, 40, 56};
constexpr int RowHeight = 18;
constexpr QRgb FaultColour = 0xc00000;

// The background that goes with each row's word.
QColor markColour(TRowMark mark)
{
    switch (mark) {
    case TRowMark::Smallest:
        return QColor(0x9be39b);
    case TRowMark::Fits:
        return QColor(0xe3f6e3);
    case TRowMark::OutsideRange:
    case TRowMark::NegativeLoss:
        return QColor(0xfde0bd);
    case TRowMark::Failed:
        return QColor(0xf7bcbc);
    case TRowMark::OverLimit:
    case TRowMark::Plain:
        break;
    }
    return QColor(Qt::white);
}

TRowMark markOf(const TSizingStudy& study, const TSizingRow& row)
{
    if (row.Failed)
        return TRowMark::Failed;
    if (!row.InRange)
        return TRowMark::OutsideRange;
    if (row.Loss.starts_with('-'))
        return TRowMark::NegativeLoss;
    if (!study.Limit)
        return TRowMark::Plain;
    if (study.Table.Smallest == row.Caliber)
        return TRowMark::Smallest;
    return row.MeetsLimit ? TRowMark::Fits : TRowMark::OverLimit;
}

// A unit as its list shows it: the kinematic labels' tab and the blanks after "mB" show nothing.
QString unitText(std::string_view label)
{
    return QString::fromUtf8(label.data(), qsizetype(label.size())).trimmed();
}

QString valueText(std::string_view text)
{
    const std::string_view written = WrittenValue(text);
    return QString::fromUtf8(written.data(), qsizetype(written.size()));
}

QString number(double value, char separator)
{
    return QString::fromStdString(WithSeparator(ShortNumber(value), '.', separator));
}

QString rangeText(const std::optional<TIncreasingRange>& range, int flowPos, char separator)
{
    if (!range)
        return SizingText::NoRange();
    const QString lower = number(FlowInUnit(range->Lower, flowPos), separator);
    if (!range->HasUpper())
        return SizingText::RangeFrom(lower);
    return SizingText::Range(lower, number(FlowInUnit(range->Upper, flowPos), separator));
}

QString caliberText(int caliber)
{
    return SizingText::Caliber(unitText(CaliberCurves[caliber].Label));
}

// path with the extension added when the user typed none.
QString withSuffix(QString path, const QString& suffix)
{
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

QPushButton* button(const QString& text, QWidget* parent)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

TSizingPage::TSizingPage(TFileDialogs& fileDialogs, QWidget* parent)
    : QWidget(parent), m_fileDialogs(fileDialogs)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 4);
    page->setSpacing(4);
    auto* columns = new QHBoxLayout;
    page->addLayout(columns, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    columns->addLayout(left);
    auto* medium = new QGridLayout;
    medium->setHorizontalSpacing(8);
    medium->setVerticalSpacing(1);
    for (std::size_t i = 0; i < m_entryValues.size(); ++i) {
        m_entryCaptions[i] = new QLabel(this);
        m_entryValues[i] = new QLabel(this);
        m_entryValues[i]->setObjectName(QStringLiteral("SizingEntry%1").arg(i));
        medium->addWidget(m_entryCaptions[i], int(i), 0);
        medium->addWidget(m_entryValues[i], int(i), 1);
    }
    medium->setColumnStretch(1, 1);
    left->addLayout(medium);

    auto* limitRow = new QHBoxLayout;
    limitRow->setSpacing(6);
    limitRow->addWidget(new QLabel(SizingText::LimitCaption(), this));
    m_limit = new QLineEdit(QStringLiteral("100"), this);
    m_limit->setObjectName(QStringLiteral("SizingLimit"));
    m_limit->setAccessibleName(SizingText::LimitCaption());
    m_limit->setFixedWidth(72);
    limitRow->addWidget(m_limit);
    m_limitUnit = new QLabel(this);
    limitRow->addWidget(m_limitUnit);
    m_limitFault = new QLabel(this);
    m_limitFault->setObjectName(QStringLiteral("SizingLimitFault"));
    m_limitFault->setStyleSheet(QStringLiteral("color: #%1").arg(FaultColour, 6, 16, QChar('0')));
    limitRow->addWidget(m_limitFault, 1);
    left->addLayout(limitRow);

    m_table = new QTableWidget(int(CaliberCurves.size()), ColumnCount, this);
    m_table->setObjectName(QStringLiteral("SizingTable"));
    m_table->setAccessibleName(SizingText::PageTitle());
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(RowHeight);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < ColumnCount; ++column) {
        m_table->setColumnWidth(column, ColumnWidths[column]);
        width += ColumnWidths[column];
    }
    m_table->setFixedWidth(width);
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            const bool caliber = column == int(TColumn::Caliber);
            item->setFlags(caliber ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                   : Qt::ItemIsEnabled);
            if (caliber) {
                item->setCheckState(Qt::Unchecked);
                item->setText(caliberText(row));
            }
            item->setTextAlignment(column == int(TColumn::Loss) ? Qt::AlignRight | Qt::AlignVCenter
                                                                : Qt::AlignLeft | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            RowHeight * m_table->rowCount() + 2 * m_table->frameWidth());
    left->addWidget(m_table);

    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("SizingVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setMaximumWidth(width);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    left->addWidget(m_verdict);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    columns->addLayout(right, 1);
    m_chart = new TChartView(
        [this](const TChartPoint& point) {
            return SizingText::Hover(number(point.X, m_separator), FlowUnit(),
                                     number(point.Y, m_separator), PressureUnit());
        },
        this);
    m_chart->setObjectName(QStringLiteral("SizingChart"));
    m_chart->setAccessibleName(SizingText::ChartTitle());
    right->addWidget(m_chart, 1);
    m_hover = new QLabel(this);
    m_hover->setObjectName(QStringLiteral("SizingHover"));
    right->addWidget(m_hover);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    page->addLayout(buttons);
    const auto addButton = [&](const QString& text, const char* name, auto action) {
        QPushButton* pushButton = button(text, this);
        pushButton->setObjectName(QString::fromLatin1(name));
        connect(pushButton, &QPushButton::clicked, this, action);
        buttons->addWidget(pushButton);
    };
    addButton(SizingText::SavePng(), "SizingSavePng", [this] { SaveChart(true); });
    addButton(SizingText::SaveSvg(), "SizingSaveSvg", [this] { SaveChart(false); });
    addButton(SizingText::SaveCsv(), "SizingSaveCsv", [this] { SaveCsv(); });
    addButton(SizingText::Copy(), "SizingCopy", [this] { CopyTable(); });
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("SizingStatus"));
    buttons->addWidget(m_status, 1);

    connect(m_limit, &QLineEdit::textChanged, this, &TSizingPage::Recalculate);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == int(TColumn::Caliber))
            Recalculate();
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { emit CaliberChosen(row); });
    connect(m_chart, &TChartView::Hovered, m_hover, &QLabel::setText);
}

void TSizingPage::Show(const TLossInput& entries, char decimalSeparator)
{
    m_entries = entries;
    m_separator = decimalSeparator;
    Recalculate();
}

std::vector<int> TSizingPage::Ticked() const
{
    std::vector<int> ticked;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->item(row, int(TColumn::Caliber))->checkState() == Qt::Checked)
            ticked.push_back(row);
    return ticked;
}

QString TSizingPage::PressureUnit() const
{
    const int pos = m_entries.PressurePos;
    return pos >= 0 && pos < int(PressureUnits.size()) ? unitText(PressureUnits[pos].Label)
                                                       : QString();
}

QString TSizingPage::FlowUnit() const
{
    const int pos = m_entries.FlowPos;
    return pos >= 0 && pos < FlowUnitCount ? QString::fromStdString(FlowUnitLabel(pos)) : QString();
}

void TSizingPage::Recalculate()
{
    m_study = StudySizing(m_entries, m_limit->text().toStdString(), Ticked(), m_separator);
    m_status->clear();
    ShowMedium();
    ShowTable();
    ShowVerdict();
    ShowChart();
}

void TSizingPage::ShowMedium()
{
    const bool kinematic = m_entries.Mode == TViscosityMode::Kinematic;
    const auto unit = [](TCatalogue catalogue, int pos) {
        return pos >= 0 && pos < int(catalogue.size()) ? unitText(catalogue[pos].Label) : QString();
    };
    const std::array<QString, 4> values{
        valueText(m_entries.DensityText) + u' ' + unit(DensityUnits, m_entries.DensityPos),
        valueText(m_entries.FlowText) + u' ' + FlowUnit(),
        kinematic ? valueText(m_entries.KinematicText) + u' ' +
                        unit(KinematicViscosityUnits, m_entries.KinematicPos)
                  : valueText(m_entries.DynamicText) + u' ' +
                        unit(DynamicViscosityUnits, m_entries.DynamicPos),
        PressureUnit()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto entry = TMediumEntry(i);
        const QString caption = SizingText::EntryCaption(entry, kinematic);
        m_entryCaptions[i]->setText(caption);
        const bool faulty = m_study.MediumFault && m_study.MediumFault->Entry == entry;
        if (!faulty) {
            m_entryValues[i]->setStyleSheet(QString());
            m_entryValues[i]->setText(values[i]);
            continue;
        }
        const TMediumFault& fault = *m_study.MediumFault;
        m_entryValues[i]->setStyleSheet(
            QStringLiteral("color: #%1").arg(FaultColour, 6, 16, QChar('0')));
        m_entryValues[i]->setText(
            fault.UnitNotSelected
                ? SizingText::UnitNotSelected(entry)
                : SizingText::Fault(caption, QString::fromStdString(fault.Message)));
    }
    m_limitUnit->setText(PressureUnit());
    m_limitFault->setText(m_study.LimitFault.empty()
                              ? QString()
                              : SizingText::Fault(SizingText::LimitCaption(),
                                                  QString::fromStdString(m_study.LimitFault)));
}

void TSizingPage::ShowTable()
{
    const QSignalBlocker blocker(m_table);
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(SizingText::ColumnTitle(
                                                     TColumn(column), PressureUnit(), FlowUnit())));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const bool known = !m_study.MediumFault;
        const TSizingRow* sizing = known ? &m_study.Table.Rows[std::size_t(row)] : nullptr;
        const TRowMark mark = known ? markOf(m_study, *sizing) : TRowMark::Plain;
        std::array<QString, ColumnCount> cells{caliberText(row)};
        if (known) {
            cells[int(TColumn::Loss)] = QString::fromStdString(sizing->Loss);
            cells[int(TColumn::Range)] = rangeText(sizing->Range, m_entries.FlowPos, m_separator);
            cells[int(TColumn::InRange)] = sizing->InRange ? SizingText::Yes() : SizingText::No();
            cells[int(TColumn::WithinLimit)] = !m_study.Limit       ? SizingText::NoLimit()
                                               : sizing->MeetsLimit ? SizingText::Yes()
                                                                    : SizingText::No();
            cells[int(TColumn::Status)] = SizingText::RowMark(mark);
        }
        QStringList notes;
        if (known)
            for (const std::string& warning : sizing->Warnings)
                notes << QString::fromStdString(warning);
        QFont font = m_table->font();
        font.setBold(mark == TRowMark::Smallest);
        for (int column = 0; column < ColumnCount; ++column) {
            QTableWidgetItem* item = m_table->item(row, column);
            item->setText(cells[column]);
            item->setBackground(markColour(mark));
            item->setFont(font);
            item->setToolTip(notes.join(u'\n'));
        }
    }
}

void TSizingPage::ShowVerdict()
{
    const QString limit = valueText(m_limit->text().toStdString());
    if (m_study.MediumFault)
        m_verdict->setText(SizingText::MediumFaulty());
    else if (!m_study.Limit)
        m_verdict->setText(SizingText::NoLimitGiven());
    else if (m_study.Table.Smallest)
        m_verdict->setText(
            SizingText::Smallest(caliberText(*m_study.Table.Smallest), limit, PressureUnit()));
    else
        m_verdict->setText(SizingText::NoneFits(limit, PressureUnit()));
}

TChart TSizingPage::FileChart() const
{
    TChartTexts texts;
    texts.Title = SizingText::ChartTitle().toStdString();
    texts.XAxis = SizingText::FlowAxis(FlowUnit()).toStdString();
    texts.YAxis = SizingText::LossAxis(PressureUnit()).toStdString();
    texts.LimitNote = SizingText::RangeEnds().toStdString();
    texts.MarkNote = SizingText::OperatingPoint().toStdString();
    texts.CeilingNote =
        SizingText::AllowedLoss(valueText(m_limit->text().toStdString()), PressureUnit())
            .toStdString();
    if (m_study.MediumFault)
        return {};
    return SizingChart(m_study, m_entries.FlowPos, texts);
}

void TSizingPage::ShowChart()
{
    m_chart->SetChart(FileChart());
}

QString TSizingPage::TableText() const
{
    QStringList lines;
    QStringList titles;
    for (int column = 0; column < ColumnCount; ++column)
        titles << m_table->horizontalHeaderItem(column)->text();
    lines << titles.join(u'\t');
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << m_table->item(row, column)->text();
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void TSizingPage::CopyTable()
{
    QApplication::clipboard()->setText(TableText());
    m_status->setText(SizingText::Copied());
}

QString TSizingPage::MediumText() const
{
    const bool kinematic = m_entries.Mode == TViscosityMode::Kinematic;
    return SizingText::Medium(
        valueText(m_entries.DensityText), unitText(DensityUnits[m_entries.DensityPos].Label),
        kinematic, valueText(kinematic ? m_entries.KinematicText : m_entries.DynamicText),
        kinematic ? unitText(KinematicViscosityUnits[m_entries.KinematicPos].Label)
                  : unitText(DynamicViscosityUnits[m_entries.DynamicPos].Label),
        valueText(m_entries.FlowText), FlowUnit());
}

bool TSizingPage::Exportable()
{
    if (m_study.MediumFault)
        m_status->setText(SizingText::NotSaved(SizingText::MediumFaulty()));
    return !m_study.MediumFault;
}

void TSizingPage::SaveChart(bool png)
{
    if (!Exportable())
        return;
    const QString suffix = png ? QStringLiteral("png") : QStringLiteral("svg");
    QString path = m_fileDialogs.SaveFileName(
        this, SizingText::SaveChartCaption(),
        QDir::home().filePath(SizingText::ChartFileName() + u'.' + suffix),
        png ? SizingText::PngFilter() : SizingText::SvgFilter());
    if (path.isEmpty())
        return;
    path = withSuffix(path, suffix);
    TChart chart = FileChart();
    chart.Title = SizingText::ChartFileTitle(MediumText()).toStdString();
    const std::string failure =
        WriteChart(chart, path.toStdString(), png ? TChartFormat::Png : TChartFormat::Svg);
    m_status->setText(failure.empty() ? SizingText::Saved(path)
                                      : SizingText::NotSaved(QString::fromStdString(failure)));
}

void TSizingPage::SaveCsv()
{
    if (!Exportable())
        return;
    QString path = m_fileDialogs.SaveFileName(this, SizingText::SaveTableCaption(),
                                              QDir::home().filePath(SizingText::TableFileName()),
                                              SizingText::CsvFilter());
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("csv"));
    // The command line's bytes: every text read with "." as the command line reads it.
    TLossInput entries = m_entries;
    for (std::string* text :
         {&entries.DensityText, &entries.FlowText, &entries.DynamicText, &entries.KinematicText})
        *text = WithSeparator(*text, m_separator, '.');
    const std::optional<double> limit = m_study.Limit;
    TCsvWriter csv;
    WriteTableCsv(SizingTable(entries, limit, '.'), entries.FlowPos, limit.has_value(), csv);
    const std::string bytes = csv.Text();
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
                         file.commit();
    m_status->setText(
        written ? SizingText::Saved(path)
                : SizingText::NotSaved(QStringLiteral("'%1': %2").arg(path, file.errorString())));
}

} // namespace pl
