#include "table_output.h"

#include "csv_writer.h"
#include "display_number.h"
#include "flow_conversion.h"
#include "range_warnings.h"
#include "text_table.h"
#include "units.h"

namespace pl {

namespace {

std::string caliberLabel(int caliber)
{
    return std::string(CaliberCurves[caliber].Label);
}

std::string joinedWarnings(const TSizingRow& row)
{
    std::string text;
    for (const std::string& warning : row.Warnings)
        text += (text.empty() ? "" : "; ") + warning;
    return text;
}

std::string flowUnit(int flowPos)
{
    return FlowUnitLabels()[flowPos];
}

// The range's ends in the flow unit, exactly; an end that is not there is empty.
std::pair<std::string, std::string> rangeEnds(const TSizingRow& row, int flowPos)
{
    if (!row.Range)
        return {};
    return {ExactNumber(FlowInUnit(row.Range->Lower, flowPos)),
            row.Range->HasUpper() ? ExactNumber(FlowInUnit(row.Range->Upper, flowPos)) : std::string()};
}

void writeText(const TSizingTable& table, const TTableHeading& heading, std::FILE* output)
{
    const bool limited = !heading.MaxLoss.empty();
    std::vector<TAlign> aligns{TAlign::Left, TAlign::Right, TAlign::Left, TAlign::Left};
    std::vector<std::string> titles{"caliber", "loss (" + heading.PressureUnit + ")", "increasing range", "flow inside"};
    if (limited) {
        aligns.push_back(TAlign::Left);
        titles.push_back("within " + heading.MaxLoss + " " + heading.PressureUnit);
    }
    aligns.push_back(TAlign::Left);
    titles.push_back("notes");

    TTextTable text(aligns);
    text.AddRow(titles);
    for (const TSizingRow& row : table.Rows) {
        std::vector<std::string> cells{caliberLabel(row.Caliber) + " mm", row.Failed ? "" : row.Loss,
                                       DescribeRange(row.Range, heading.FlowPos), row.InRange ? "yes" : "no"};
        if (limited)
            cells.push_back(row.MeetsLimit ? "yes" : "no");
        cells.push_back(row.Failed ? "error: " + row.Loss : joinedWarnings(row));
        text.AddRow(std::move(cells));
    }
    std::string body = "Pressure loss at " + heading.Flow + " " + flowUnit(heading.FlowPos) + ", " + heading.Medium +
                       "\n\n" + text.Text();
    if (limited) {
        body += '\n';
        body += TableVerdict(table, heading);
        body += '\n';
    }
    std::fputs(body.c_str(), output);
}

void writeCsv(const TSizingTable& table, const TTableHeading& heading, std::FILE* output)
{
    const bool limited = !heading.MaxLoss.empty();
    TCsvWriter csv(output);
    for (const std::string_view name : {"caliber", "loss", "warnings", "error", "in_range", "range_from", "range_to"})
        csv.Field(name);
    if (limited) {
        csv.Field("meets_limit");
        csv.Field("smallest_fit");
    }
    csv.EndRecord();
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const TSizingRow& row = table.Rows[i];
        const auto [from, to] = rangeEnds(row, heading.FlowPos);
        csv.Field(caliberLabel(row.Caliber));
        csv.Field(row.Failed ? "" : row.Loss);
        csv.Field(joinedWarnings(row));
        csv.Field(row.Failed ? row.Loss : "");
        csv.Field(row.InRange ? "true" : "false");
        csv.Field(from);
        csv.Field(to);
        if (limited) {
            csv.Field(row.MeetsLimit ? "true" : "false");
            csv.Field(table.Smallest == row.Caliber ? "true" : "false");
        }
        csv.EndRecord();
    }
    csv.Flush();
}

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string jsonOrNull(const std::string& number)
{
    return number.empty() ? "null" : number;
}

void writeJson(const TSizingTable& table, const TTableHeading& heading, std::FILE* output)
{
    const bool limited = !heading.MaxLoss.empty();
    std::string json = "{\n  \"flow\": " + jsonString(heading.Flow) + ",\n  \"flow_unit\": " +
                       jsonString(flowUnit(heading.FlowPos)) + ",\n  \"medium\": " + jsonString(heading.Medium) +
                       ",\n  \"pressure_unit\": " + jsonString(heading.PressureUnit) + ",\n  \"max_loss\": " +
                       (limited ? jsonString(heading.MaxLoss) : "null") + ",\n  \"rows\": [";
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const TSizingRow& row = table.Rows[i];
        const auto [from, to] = rangeEnds(row, heading.FlowPos);
        std::string warnings;
        for (const std::string& warning : row.Warnings)
            warnings += (warnings.empty() ? "" : ", ") + jsonString(warning);
        json += std::string(i == 0 ? "" : ",") + "\n    {\"caliber\": " + jsonString(caliberLabel(row.Caliber)) +
                ", \"loss\": " + (row.Failed ? "null" : jsonString(row.Loss)) + ", \"warnings\": [" + warnings +
                "], \"error\": " + (row.Failed ? jsonString(row.Loss) : "null") +
                ", \"in_range\": " + (row.InRange ? "true" : "false") + ", \"range_from\": " + jsonOrNull(from) +
                ", \"range_to\": " + jsonOrNull(to);
        if (limited)
            json += std::string(", \"meets_limit\": ") + (row.MeetsLimit ? "true" : "false");
        json += "}";
    }
    json += "\n  ],\n  \"smallest_fit\": " +
            (table.Smallest ? jsonString(caliberLabel(*table.Smallest)) : std::string("null")) + "\n}\n";
    std::fputs(json.c_str(), output);
}

} // namespace

std::string TableVerdict(const TSizingTable& table, const TTableHeading& heading)
{
    const std::string limit = heading.MaxLoss + " " + heading.PressureUnit;
    if (table.Smallest)
        return "Smallest caliber within " + limit + " inside its increasing range: " + caliberLabel(*table.Smallest) +
               " mm";
    return "No caliber keeps the loss within " + limit + " inside its increasing range.";
}

void WriteTable(const TSizingTable& table, const TTableHeading& heading, TTableFormat format, std::FILE* output)
{
    switch (format) {
    case TTableFormat::Text:
        writeText(table, heading, output);
        return;
    case TTableFormat::Csv:
        writeCsv(table, heading, output);
        return;
    case TTableFormat::Json:
        writeJson(table, heading, output);
        return;
    }
}

} // namespace pl
