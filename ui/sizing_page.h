// The sizing page: the medium entered on the calculator page, every caliber side by side with
// the smallest that keeps the loss within the allowed loss, the curves of the nearest calibers,
// and exports of both. Data flow: Show(entries) -> StudySizing -> table, verdict, chart; the
// allowed loss and the ticked calibers are the page's own entries. Faults are shown on the page.
#pragma once

#include "calc/calculate.h"
#include "chart/chart.h"
#include "sizing/sizing_study.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pl {

class TChartView;
class TFileDialogs;

class TSizingPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSizingPage)

public:
    explicit TSizingPage(TFileDialogs& fileDialogs, QWidget* parent = nullptr);

    // The calculator page's entries (the caliber only centres the curves when none fits) and the
    // separator they are read with.
    void Show(const TLossInput& entries, char decimalSeparator);

    const TSizingStudy& Study() const { return m_study; }
    // The table as tab-separated text, as Copy puts it on the clipboard.
    QString TableText() const;

signals:
    // A row was double-clicked: its caliber is to be selected on the calculator page.
    void CaliberChosen(int caliber);

private:
    void Recalculate();
    void ShowMedium();
    void ShowTable();
    void ShowVerdict();
    void ShowChart();
    std::vector<int> Ticked() const;
    QString PressureUnit() const;
    QString FlowUnit() const;
    TChart FileChart() const;
    // The medium in words, for a chart file's title; only for a medium without a fault.
    QString MediumText() const;
    // Says so on the page when the medium has a fault, and then nothing is written.
    bool Exportable();
    void SaveChart(bool png);
    void SaveCsv();
    void CopyTable();

    TFileDialogs& m_fileDialogs;
    TLossInput m_entries;
    char m_separator = '.';
    TSizingStudy m_study;

    std::array<QLabel*, 4> m_entryCaptions{};
    std::array<QLabel*, 4> m_entryValues{};
    QLineEdit* m_limit = nullptr;
    QLabel* m_limitUnit = nullptr;
    QLabel* m_limitFault = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_verdict = nullptr;
    TChartView* m_chart = nullptr;
    QLabel* m_hover = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace pl
