#include "chart/chart_painter.h"

#include "chart/ticks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pl {

namespace {

constexpr std::array<QRgb, 12> LineColours{
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b,
    0xe377c2, 0x17becf, 0xbcbd22, 0x7f7f7f, 0x393b79, 0xad494a,
};

constexpr int TickCount = 6;
constexpr double Margin = 16;
constexpr double LegendWidth = 150;

QColor lineColour(std::size_t index)
{
    return QColor(LineColours[index % LineColours.size()]);
}

QFont chartFont(int pixelSize, bool bold = false)
{
    QFont font;
    // A CJK face as the fallback, for the unit labels written in Chinese.
    font.setFamilies({"DejaVu Sans", "WenQuanYi Micro Hei"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QString tickText(double value)
{
    return QString::number(value, 'g', 10);
}

// The lowest and highest finite value of every line, 0 included so that the axis shows it.
std::pair<double, double> valueSpan(const TChart& chart)
{
    double lo = 0;
    double hi = 0;
    for (const TChartLine& line : chart.Lines)
        for (double y : line.Y)
            if (std::isfinite(y)) {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
    return {lo, hi};
}

class TPlotArea {
public:
    TPlotArea(const QRectF& rect, const TAxisScale& x, const TAxisScale& y)
        : m_rect(rect), m_x(x), m_y(y)
    {
    }

    double Px(double x) const
    {
        return m_rect.left() + (x - m_x.Lo) / (m_x.Hi - m_x.Lo) * m_rect.width();
    }
    double Py(double y) const
    {
        return m_rect.bottom() - (y - m_y.Lo) / (m_y.Hi - m_y.Lo) * m_rect.height();
    }
    bool HoldsX(double x) const { return x >= m_x.Lo && x <= m_x.Hi; }
    const QRectF& Rect() const { return m_rect; }

private:
    QRectF m_rect;
    TAxisScale m_x;
    TAxisScale m_y;
};

void paintTitle(QPainter& painter, const TChart& chart, const QRectF& band)
{
    painter.setFont(chartFont(16, true));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, QString::fromStdString(chart.Title));
}

void paintAxes(QPainter& painter, const TChart& chart, const TPlotArea& area, const TAxisScale& x,
               const TAxisScale& y)
{
    const QRectF& rect = area.Rect();
    const QFont tickFont = chartFont(12);
    const QFontMetricsF metrics(tickFont);
    painter.setFont(tickFont);

    for (double tick : x.Ticks) {
        const double px = area.Px(tick);
        painter.setPen(QPen(QColor(0xe0e0e0), 1));
        painter.drawLine(QPointF(px, rect.top()), QPointF(px, rect.bottom()));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(px, rect.bottom()), QPointF(px, rect.bottom() + 5));
        painter.drawText(QRectF(px - 50, rect.bottom() + 7, 100, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, tickText(tick));
    }
    for (double tick : y.Ticks) {
        const double py = area.Py(tick);
        painter.setPen(QPen(QColor(0xe0e0e0), 1));
        painter.drawLine(QPointF(rect.left(), py), QPointF(rect.right(), py));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(rect.left() - 5, py), QPointF(rect.left(), py));
        painter.drawText(
            QRectF(rect.left() - 107, py - metrics.height() / 2, 100, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, tickText(tick));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);

    painter.setFont(chartFont(13));
    painter.drawText(QRectF(rect.left(), rect.bottom() + 8 + metrics.height(), rect.width(), 24),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(chart.XAxis));
    painter.save();
    painter.translate(Margin, rect.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-rect.height() / 2, 0, rect.height(), 24),
                     Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(chart.YAxis));
    painter.restore();
}

// Builds a line's path. The points that fall into one pixel column go in as their
// first, lowest, highest and last: the same picture from far fewer segments for long curves.
class TLinePath {
public:
    void Add(const QPointF& point, std::size_t index)
    {
        const double column = std::floor(point.x());
        if (m_count > 0 && column != m_column)
            Flush();
        if (m_count == 0) {
            m_column = column;
            m_first = m_low = m_high = {point, index};
        }
        if (point.y() < m_low.Point.y())
            m_low = {point, index};
        if (point.y() > m_high.Point.y())
            m_high = {point, index};
        m_last = {point, index};
        ++m_count;
    }

    // A missing value: the line stops here and starts afresh at the next one.
    void Break()
    {
        Flush();
        m_drawing = false;
    }

    const QPainterPath& Path()
    {
        Flush();
        return m_path;
    }

private:
    struct TPoint {
        QPointF Point;
        std::size_t Index = 0;
    };

    void Flush()
    {
        if (m_count == 0)
            return;
        const bool lowFirst = m_low.Index <= m_high.Index;
        std::size_t previous = m_first.Index;
        To(m_first.Point);
        for (const TPoint& point : {lowFirst ? m_low : m_high, lowFirst ? m_high : m_low, m_last})
            if (point.Index > previous) {
                To(point.Point);
                previous = point.Index;
            }
        m_count = 0;
    }

    void To(const QPointF& point)
    {
        if (m_drawing)
            m_path.lineTo(point);
        else
            m_path.moveTo(point);
        m_drawing = true;
    }

    QPainterPath m_path;
    bool m_drawing = false;
    std::size_t m_count = 0;
    double m_column = 0;
    TPoint m_first, m_low, m_high, m_last;
};

// One path per line, broken where a value is missing.
void paintLine(QPainter& painter, const TChart& chart, const TChartLine& line,
               const TPlotArea& area, const QColor& colour)
{
    TLinePath path;
    const std::size_t count = std::min(chart.X.size(), line.Y.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (std::isfinite(line.Y[i]))
            path.Add(QPointF(area.Px(chart.X[i]), area.Py(line.Y[i])), i);
        else
            path.Break();
    }
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path.Path());
}

QPen limitPen(const QColor& colour)
{
    return QPen(colour, 1.5, Qt::DashLine);
}

void paintLimits(QPainter& painter, const TChartLine& line, const TPlotArea& area,
                 const QColor& colour)
{
    painter.setPen(limitPen(colour));
    for (double limit : line.Limits)
        if (area.HoldsX(limit)) {
            const double px = area.Px(limit);
            painter.drawLine(QPointF(px, area.Rect().top()), QPointF(px, area.Rect().bottom()));
        }
}

void paintLegend(QPainter& painter, const TChart& chart, const QRectF& rect)
{
    const QFont font = chartFont(12);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const double rowHeight = metrics.height() + 6;
    double top = rect.top();
    for (std::size_t i = 0; i < chart.Lines.size(); ++i, top += rowHeight) {
        const double middle = top + rowHeight / 2;
        painter.setPen(QPen(lineColour(i), 2));
        painter.drawLine(QPointF(rect.left(), middle), QPointF(rect.left() + 24, middle));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rect.left() + 30, top, rect.width() - 30, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(chart.Lines[i].Label));
    }
    const bool anyLimit = std::any_of(chart.Lines.begin(), chart.Lines.end(),
                                      [](const TChartLine& line) { return !line.Limits.empty(); });
    if (!anyLimit)
        return;
    top += rowHeight / 2;
    painter.setPen(limitPen(Qt::black));
    painter.drawLine(QPointF(rect.left(), top + rowHeight / 2),
                     QPointF(rect.left() + 24, top + rowHeight / 2));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(rect.left() + 30, top, rect.width() - 30, 3 * rowHeight),
                     Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdString(chart.LimitNote));
}

} // namespace

void PaintChart(QPainter& painter, const TChart& chart)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, chart.Width, chart.Height), Qt::white);

    const double xLo = chart.X.empty() ? 0 : chart.X.front();
    const double xHi = chart.X.empty() ? 1 : chart.X.back();
    const TAxisScale x = RoundScale(xLo, xHi, TickCount, false);
    const auto [yLo, yHi] = valueSpan(chart);
    const TAxisScale y = RoundScale(yLo, yHi, TickCount, true);

    const double titleHeight = 40;
    const QRectF plot(Margin + 80, titleHeight, chart.Width - 2 * Margin - 80 - LegendWidth,
                      chart.Height - titleHeight - 60);
    const TPlotArea area(plot, x, y);

    paintTitle(painter, chart, QRectF(0, 0, chart.Width, titleHeight));
    paintAxes(painter, chart, area, x, y);
    painter.save();
    painter.setClipRect(plot.adjusted(-2, -2, 2, 2));
    for (std::size_t i = 0; i < chart.Lines.size(); ++i) {
        paintLimits(painter, chart.Lines[i], area, lineColour(i));
        paintLine(painter, chart, chart.Lines[i], area, lineColour(i));
    }
    painter.restore();
    paintLegend(painter, chart,
                QRectF(plot.right() + Margin, plot.top(), LegendWidth - Margin, plot.height()));
}

} // namespace pl
