#include "ui/sizing_texts.h"

namespace pl::SizingText {

QString PageTitle()
{
    return QStringLiteral("选型");
}

QString EntryCaption(TMediumEntry entry, bool kinematic)
{
    switch (entry) {
    case TMediumEntry::Density:
        return QStringLiteral("介质密度");
    case TMediumEntry::Flow:
        return QStringLiteral("介质流量");
    case TMediumEntry::Viscosity:
        return kinematic ? QStringLiteral("运动粘度") : QStringLiteral("动力粘度");
    case TMediumEntry::Pressure:
        break;
    }
    return QStringLiteral("压力单位");
}

QString LimitCaption()
{
    return QStringLiteral("允许压损");
}

QString Fault(const QString& caption, const QString& message)
{
    return caption + QStringLiteral(": ") + message;
}

QString UnitNotSelected(TMediumEntry entry)
{
    switch (entry) {
    case TMediumEntry::Density:
        return QStringLiteral("密度单位选择错误！请从新选择");
    case TMediumEntry::Flow:
        return QStringLiteral("流量单位选择错误！请从新选择");
    case TMediumEntry::Viscosity:
        return QStringLiteral("粘度单位选择错误！请从新选择");
    case TMediumEntry::Pressure:
        break;
    }
    return QStringLiteral("压力单位选择错误！请从新选择");
}

QString ColumnTitle(TColumn column, const QString& pressureUnit, const QString& flowUnit)
{
    switch (column) {
    case TColumn::Caliber:
        return QStringLiteral("口径");
    case TColumn::Loss:
        return QStringLiteral("压损 (%1)").arg(pressureUnit);
    case TColumn::Range:
        return QStringLiteral("递增区间 (%1)").arg(flowUnit);
    case TColumn::InRange:
        return QStringLiteral("区间内");
    case TColumn::WithinLimit:
        return QStringLiteral("不超限");
    case TColumn::Status:
    case TColumn::Count:
        break;
    }
    return QStringLiteral("判定");
}

QString Caliber(const QString& label)
{
    return label + QStringLiteral(" mm");
}

QString Yes()
{
    return QStringLiteral("是");
}

QString No()
{
    return QStringLiteral("否");
}

QString NoLimit()
{
    return QStringLiteral("—");
}

QString Range(const QString& lower, const QString& upper)
{
    return lower + QStringLiteral(" – ") + upper;
}

QString RangeFrom(const QString& lower)
{
    return lower + QStringLiteral(" 起");
}

QString NoRange()
{
    return QStringLiteral("无");
}

QString RowMark(TRowMark mark)
{
    switch (mark) {
    case TRowMark::Smallest:
        return QStringLiteral("最小合适");
    case TRowMark::Fits:
        return QStringLiteral("合适");
    case TRowMark::OutsideRange:
        return QStringLiteral("超出区间");
    case TRowMark::OverLimit:
        return QStringLiteral("超限");
    case TRowMark::NegativeLoss:
        return QStringLiteral("负压损");
    case TRowMark::Failed:
        return QStringLiteral("计算出错");
    case TRowMark::Plain:
        break;
    }
    return QString();
}

QString Smallest(const QString& caliber, const QString& limit, const QString& unit)
{
    return QStringLiteral("最小合适口径: %1（流量在递增区间内，压损不超过 %2 %3）")
        .arg(caliber, limit, unit);
}

QString NoneFits(const QString& limit, const QString& unit)
{
    return QStringLiteral("没有合适的口径: 没有一个口径能在递增区间内使压损不超过 %1 %2")
        .arg(limit, unit);
}

QString NoLimitGiven()
{
    return QStringLiteral("输入允许压损，即可选出最小合适口径");
}

QString MediumFaulty()
{
    return QStringLiteral("请在“压损计算”页改正上面标出的输入");
}

QString ChartTitle()
{
    return QStringLiteral("压力损失曲线");
}

QString ChartFileTitle(const QString& medium)
{
    return QStringLiteral("压力损失曲线，") + medium;
}

QString FlowAxis(const QString& unit)
{
    return QStringLiteral("质量流量 (%1)").arg(unit);
}

QString LossAxis(const QString& unit)
{
    return QStringLiteral("压力损失 (%1)").arg(unit);
}

QString RangeEnds()
{
    return QStringLiteral("递增区间端点");
}

QString OperatingPoint()
{
    return QStringLiteral("工作点");
}

QString AllowedLoss(const QString& limit, const QString& unit)
{
    return QStringLiteral("允许压损 %1 %2").arg(limit, unit);
}

QString Hover(const QString& flow, const QString& flowUnit, const QString& loss,
              const QString& lossUnit)
{
    return QStringLiteral("流量 %1 %2，压损 %3 %4").arg(flow, flowUnit, loss, lossUnit);
}

QString Medium(const QString& density, const QString& densityUnit, bool kinematic,
               const QString& viscosity, const QString& viscosityUnit, const QString& flow,
               const QString& flowUnit)
{
    return QStringLiteral("介质密度 %1 %2，%3 %4 %5，流量 %6 %7")
        .arg(density, densityUnit, EntryCaption(TMediumEntry::Viscosity, kinematic), viscosity,
             viscosityUnit, flow, flowUnit);
}

QString SavePng()
{
    return QStringLiteral("图表存为 PNG");
}

QString SaveSvg()
{
    return QStringLiteral("图表存为 SVG");
}

QString SaveCsv()
{
    return QStringLiteral("表格存为 CSV");
}

QString Copy()
{
    return QStringLiteral("复制表格");
}

QString SaveChartCaption()
{
    return QStringLiteral("保存图表");
}

QString SaveTableCaption()
{
    return QStringLiteral("保存表格");
}

QString PngFilter()
{
    return QStringLiteral("PNG 图像 (*.png)");
}

QString SvgFilter()
{
    return QStringLiteral("SVG 图像 (*.svg)");
}

QString CsvFilter()
{
    return QStringLiteral("CSV 表格 (*.csv)");
}

QString Saved(const QString& path)
{
    return QStringLiteral("已保存: %1").arg(path);
}

QString NotSaved(const QString& reason)
{
    return QStringLiteral("未能保存: %1").arg(reason);
}

QString Copied()
{
    return QStringLiteral("表格已复制，可粘贴到电子表格");
}

QString ChartFileName()
{
    return QStringLiteral("压损曲线");
}

QString TableFileName()
{
    return QStringLiteral("选型表.csv");
}

} // namespace pl::SizingText
