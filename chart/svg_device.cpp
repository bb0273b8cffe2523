#include "chart/svg_device.h"

#include <QByteArray>
#include <QIODevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

namespace pl {

namespace {

constexpr int Resolution = 96; // dots per inch, as a QImage has by default

QString number(qreal value)
{
    return QString::number(value, 'g', 8);
}

QString colour(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

QString pointList(const QPointF* points, qsizetype count)
{
    QString list;
    for (qsizetype i = 0; i < count; ++i)
        list += number(points[i].x()) + QLatin1Char(',') + number(points[i].y()) + QLatin1Char(' ');
    return list.trimmed();
}

QString pathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QLatin1String("M");
            break;
        case QPainterPath::LineToElement:
            data += QLatin1String("L");
            break;
        case QPainterPath::CurveToElement:
            data += QLatin1String("C");
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        data += number(element.x) + QLatin1Char(' ') + number(element.y) + QLatin1Char(' ');
    }
    return data.trimmed();
}

} // namespace

class TSvgEngine final : public QPaintEngine {
public:
    TSvgEngine(QIODevice& output, QSize size, const QString& title)
        : QPaintEngine(AllFeatures &
                       ~(PatternBrush | PerspectiveTransform | ConicalGradientFill | PorterDuff)),
          m_output(output), m_size(size), m_title(title)
    {
    }

    bool begin(QPaintDevice*) override
    {
        m_document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                                    "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                                    "<title>%3</title>\n")
                         .arg(m_size.width())
                         .arg(m_size.height())
                         .arg(m_title.toHtmlEscaped());
        m_clipCount = 0;
        m_inClipGroup = false;
        return m_output.isWritable();
    }

    bool end() override
    {
        closeClipGroup();
        m_document += QLatin1String("</svg>\n");
        const QByteArray bytes = m_document.toUtf8();
        return m_output.write(bytes) == bytes.size();
    }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyFont)
            m_font = state.font();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
            updateClip();
    }

    void drawPath(const QPainterPath& path) override
    {
        const QString rule = path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                : QStringLiteral("nonzero");
        element(QStringLiteral("path"),
                QStringLiteral("d=\"%1\" fill-rule=\"%2\"").arg(pathData(path), rule), true);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            element(QStringLiteral("line"),
                    QStringLiteral("x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
                        .arg(number(lines[i].x1()), number(lines[i].y1()), number(lines[i].x2()),
                             number(lines[i].y2())),
                    false);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            element(QStringLiteral("rect"),
                    QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                        .arg(number(rects[i].x()), number(rects[i].y()), number(rects[i].width()),
                             number(rects[i].height())),
                    true);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const bool closed = mode != PolylineMode;
        element(closed ? QStringLiteral("polygon") : QStringLiteral("polyline"),
                QStringLiteral("points=\"%1\"").arg(pointList(points, count)), closed);
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        const QFont font = item.font();
        const qreal size =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * Resolution / 72.0;
        m_document +=
            QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\" "
                           "font-weight=\"%5\" font-style=\"%6\" fill=\"%7\"%8%9 "
                           "xml:space=\"preserve\">%10</text>\n")
                .arg(number(position.x()), number(position.y()),
                     font.families().join(QLatin1String(", ")).toHtmlEscaped(), number(size),
                     font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"),
                     font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"),
                     colour(m_pen.color()), opacity(QStringLiteral("fill"), m_pen.color()),
                     transform())
                .arg(item.text().toHtmlEscaped());
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    Type type() const override { return User; }

private:
    // One shape; fillable ones take the brush, all take the pen.
    void element(const QString& name, const QString& geometry, bool fillable)
    {
        m_document += QLatin1Char('<') + name + QLatin1Char(' ') + geometry + fill(fillable) +
                      stroke() + transform() + QLatin1String("/>\n");
    }

    QString fill(bool fillable) const
    {
        if (!fillable || m_brush.style() == Qt::NoBrush)
            return QStringLiteral(" fill=\"none\"");
        return QStringLiteral(" fill=\"%1\"").arg(colour(m_brush.color())) +
               opacity(QStringLiteral("fill"), m_brush.color());
    }

    QString stroke() const
    {
        if (m_pen.style() == Qt::NoPen)
            return QStringLiteral(" stroke=\"none\"");
        const qreal width = m_pen.widthF() > 0 ? m_pen.widthF() : 1;
        QString text = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                           .arg(colour(m_pen.color()), number(width)) +
                       opacity(QStringLiteral("stroke"), m_pen.color());
        switch (m_pen.capStyle()) {
        case Qt::RoundCap:
            text += QLatin1String(" stroke-linecap=\"round\"");
            break;
        case Qt::SquareCap:
            text += QLatin1String(" stroke-linecap=\"square\"");
            break;
        default:
            break;
        }
        switch (m_pen.joinStyle()) {
        case Qt::RoundJoin:
            text += QLatin1String(" stroke-linejoin=\"round\"");
            break;
        case Qt::BevelJoin:
            text += QLatin1String(" stroke-linejoin=\"bevel\"");
            break;
        default:
            break;
        }
        if (m_pen.style() != Qt::SolidLine) {
            // Qt's dash pattern counts in pen widths.
            QStringList dashes;
            for (const qreal dash : m_pen.dashPattern())
                dashes << number(dash * width);
            text += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(QLatin1Char(' ')));
        }
        return text;
    }

    static QString opacity(const QString& what, const QColor& colour)
    {
        if (colour.alpha() == 255)
            return {};
        return QStringLiteral(" %1-opacity=\"%2\"").arg(what, number(colour.alphaF()));
    }

    QString transform() const
    {
        if (m_transform.isIdentity())
            return {};
        return QStringLiteral(" transform=\"matrix(%1 %2 %3 %4 %5 %6)\"")
            .arg(number(m_transform.m11()), number(m_transform.m12()), number(m_transform.m21()),
                 number(m_transform.m22()), number(m_transform.dx()), number(m_transform.dy()));
    }

    // The clip in device coordinates (curves flattened), so that it holds whatever each element's
    // own transform is: the elements it covers sit in a group of their own that refers to it.
    void updateClip()
    {
        closeClipGroup();
        if (!painter()->hasClipping())
            return;
        const QPolygonF clip = painter()->transform().map(painter()->clipPath()).toFillPolygon();
        const QString id = QStringLiteral("clip%1").arg(++m_clipCount);
        m_document += QStringLiteral("<clipPath id=\"%1\"><polygon points=\"%2\"/></clipPath>\n"
                                     "<g clip-path=\"url(#%1)\">\n")
                          .arg(id, pointList(clip.constData(), clip.size()));
        m_inClipGroup = true;
    }

    void closeClipGroup()
    {
        if (m_inClipGroup)
            m_document += QLatin1String("</g>\n");
        m_inClipGroup = false;
    }

    QIODevice& m_output;
    QSize m_size;
    QString m_title;
    QString m_document;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
    int m_clipCount = 0;
    bool m_inClipGroup = false;
};

TSvgDevice::TSvgDevice(QIODevice& output, QSize size, const QString& title)
    : m_size(size), m_engine(std::make_unique<TSvgEngine>(output, size, title))
{
}

TSvgDevice::~TSvgDevice() = default;

QPaintEngine* TSvgDevice::paintEngine() const
{
    return m_engine.get();
}

int TSvgDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / Resolution);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / Resolution);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Resolution;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace pl
