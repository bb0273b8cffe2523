#include "cli/commands/batch_command.h"

#include "cli/command_line_separator.h"
#include "cli/exit_status.h"
#include "cli/options/evaluation.h"
#include "cli/platform/files.h"
#include "cli/platform/streams.h"
#include "cli/text/csv_reader.h"
#include "cli/text/decoding_source.h"
#include "cli/text/result_json.h"
#include "sizing/csv_writer.h"
#include "sizing/range_warnings.h"
#include "sizing/text_list.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace pl {

namespace {

struct TColumn {
    std::string_view Name;
    std::string_view TLabeledInput::*Field;
};

constexpr std::array<TColumn, 9> Columns{{
    {"caliber", &TLabeledInput::Caliber},
    {"density", &TLabeledInput::Density},
    {"density_unit", &TLabeledInput::DensityUnit},
    {"flow", &TLabeledInput::Flow},
    {"flow_unit", &TLabeledInput::FlowUnit},
    {"viscosity_mode", &TLabeledInput::Mode},
    {"viscosity", &TLabeledInput::Viscosity},
    {"viscosity_unit", &TLabeledInput::ViscosityUnit},
    {"pressure_unit", &TLabeledInput::PressureUnit},
}};

// The headings batch adds after the input's own.
constexpr std::array<std::string_view, 3> AddedColumns{"loss", "warnings", "error"};
constexpr std::string_view RangeWarningColumn = "range_warning";

constexpr std::string_view StandardInputName = "standard input";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The power function's reports of one row: a list for JSON, joined by "; " for CSV.
class TRowReporter final : public TPowReporter {
public:
    void Report(const std::string& message) override
    {
        m_reports.push_back(message);
        AppendListed(m_text, message, "; ");
    }
    void Clear()
    {
        m_reports.clear();
        m_text.clear();
    }
    const std::string& Text() const { return m_text; }
    const std::vector<std::string>& Reports() const { return m_reports; }

private:
    std::vector<std::string> m_reports;
    std::string m_text;
};

class TUnreadableInput : public std::runtime_error {
public:
    TUnreadableInput(const std::string& what, int error)
        : std::runtime_error(what + ": " + std::generic_category().message(error))
    {
    }
};

// Reads through a file descriptor so that rows are calculated as soon as they arrive.
class TInputFile {
public:
    TInputFile(std::string_view path, const std::string& name)
        : m_name(name), m_fd(path == "-" ? STDIN_FILENO : OpenForReading(std::string(path)))
    {
        if (m_fd < 0)
            throw TUnreadableInput("cannot open " + m_name, errno);
    }
    ~TInputFile()
    {
        if (m_fd != STDIN_FILENO)
            ::close(m_fd);
    }
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    int Descriptor() const { return m_fd; }

    std::size_t Read(char* buffer, std::size_t size) const
    {
        for (;;) {
            const ssize_t read = ::read(m_fd, buffer, size);
            if (read >= 0)
                return std::size_t(read);
            if (errno != EINTR)
                throw TUnreadableInput("cannot read " + m_name, errno);
        }
    }

private:
    std::string m_name;
    int m_fd;
};

// Where each required column is in the header; throws TCsvError naming what is missing or doubled.
std::array<std::size_t, Columns.size()> FindColumns(const std::vector<std::string_view>& header,
                                                    long line)
{
    std::array<std::size_t, Columns.size()> positions{};
    std::string missing;
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        const auto found = std::find(header.begin(), header.end(), Columns[c].Name);
        if (found == header.end()) {
            AppendListed(missing, "'" + std::string(Columns[c].Name) + "'", ", ");
            continue;
        }
        if (std::find(found + 1, header.end(), Columns[c].Name) != header.end())
            throw TCsvError(line,
                            "column '" + std::string(Columns[c].Name) + "' appears more than once");
        positions[c] = std::size_t(found - header.begin());
    }
    if (!missing.empty())
        throw TCsvError(line, "the header lacks the column(s) " + missing);
    return positions;
}

// An earlier output fed back in: its results would stand beside the new ones under the same
// headings. Refused rather than replaced, since the column may be a cell of the user's own.
void RefuseAddedColumns(const std::vector<std::string_view>& header, bool rangeWarnings, long line)
{
    std::vector<std::string> added(AddedColumns.begin(), AddedColumns.end());
    if (rangeWarnings)
        added.emplace_back(RangeWarningColumn);
    for (const std::string& name : added)
        if (std::find(header.begin(), header.end(), name) != header.end())
            throw TCsvError(line, "the header already has the column '" + name +
                                      "' that batch adds (is it an earlier output? remove " +
                                      Joined(added, ", ") + " first)");
}

// A NUL would end the message for many readers of the table: it is shown as \0.
std::string_view VisibleNuls(std::string& text)
{
    for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at + 2))
        text.replace(at, 1, "\\0");
    return text;
}

// The fields as one CSV record's text, without its line end.
std::string CsvText(std::span<const std::string_view> fields)
{
    TCsvWriter record;
    for (const std::string_view field : fields)
        record.Field(field);
    return record.Text();
}

class TBatch {
public:
    TBatch(std::FILE* output, const TChoices& choices, const TBatchOptions& options)
        : m_writer(output), m_evaluator(choices), m_rangeWarnings(options.RangeWarnings),
          m_format(options.Format), m_liveOutput(IsLiveOutput(fileno(output)))
    {
    }

    // Returns whether every row was calculated.
    bool Run(TCsvReader& reader, const TDecodingSource& decoded, const TInputFile& input)
    {
        if (m_liveOutput)
            reader.SetInputWaiting([&decoded, &input] {
                return decoded.HasPendingText() || HasWaitingInput(input.Descriptor());
            });
        std::vector<std::string_view> fields;
        if (!reader.Next(fields))
            throw TCsvError(1, "there is no header row");
        const std::array<std::size_t, Columns.size()> positions =
            FindColumns(fields, reader.RecordLine());
        const std::size_t headerSize = fields.size();
        m_headerLineEnd = reader.LineEnd().empty() ? "\n" : reader.LineEnd();
        if (m_format == TBatchFormat::Csv) {
            RefuseAddedColumns(fields, m_rangeWarnings, reader.RecordLine());
            WriteHeader(reader, decoded.Encoding());
        } else {
            m_header.assign(fields.begin(), fields.end());
        }
        FlushIfAwaited(reader, decoded, input);

        bool allCalculated = true;
        while (reader.Next(fields)) {
            m_reporter.Clear();
            if (fields.size() == headerSize) {
                TLabeledInput labeled;
                for (std::size_t c = 0; c < Columns.size(); ++c)
                    labeled.*Columns[c].Field = fields[positions[c]];
                m_evaluator.Evaluate(labeled, m_reporter, m_result);
            } else {
                m_result.Failed = true;
                m_result.Text = RowSizeMessage(fields, headerSize);
            }
            if (m_format == TBatchFormat::Csv)
                WriteRow(reader.Raw(), fields, headerSize, reader.LineEnd());
            else
                WriteJsonRow(fields);
            FlushIfAwaited(reader, decoded, input);
            allCalculated = allCalculated && !m_result.Failed;
        }
        m_writer.Flush();
        return allCalculated;
    }

    // Whatever rows were finished before the input turned out unreadable.
    void Flush() { m_writer.Flush(); }

private:
    // The header as it came, in the input's delimiter, encoding and byte order mark, with the
    // added headings.
    void WriteHeader(const TCsvReader& reader, TEncoding encoding)
    {
        m_writer.SetDelimiter(reader.Delimiter());
        if (encoding == TEncoding::Gb18030)
            m_writer.SetEncoder([this](std::string_view text, std::string& out) {
                m_encoder.Encode(text, false, out);
            });
        m_writer.CsvFields(reader.HadByteOrderMark()
                               ? std::string(ByteOrderMark) + std::string(reader.Raw())
                               : std::string(reader.Raw()));
        for (const std::string_view name : AddedColumns)
            m_writer.Field(name);
        if (m_rangeWarnings)
            m_writer.Field(RangeWarningColumn);
        m_writer.EndRecord(m_headerLineEnd);
    }

    std::vector<std::string> RangeNotes() const
    {
        return m_result.Failed
                   ? std::vector<std::string>()
                   : RangeWarnings(m_evaluator.Input(), m_result.Text, CommandLineSeparator);
    }

    // One object per row, the cells under the header's names (null where a short row has none);
    // the line is text already, so it goes through the writer as a record of its own.
    void WriteJsonRow(const std::vector<std::string_view>& fields)
    {
        std::vector<TNamedText> inputs;
        for (std::size_t c = 0; c < m_header.size(); ++c)
            inputs.push_back(
                {m_header[c], c < fields.size() ? std::optional(fields[c]) : std::nullopt});
        const std::vector<std::string> notes = RangeNotes();
        m_writer.CsvFields(ResultJsonLine(
            {inputs, m_result.Failed, m_result.Text, &m_reporter.Reports(), &notes}));
        m_writer.EndRecord();
    }

    // The cells beyond the header go into the message as CSV text, so that the row can still be
    // put together again.
    static std::string RowSizeMessage(const std::vector<std::string_view>& fields,
                                      std::size_t headerSize)
    {
        std::string message = "the row has " + std::to_string(fields.size()) +
                              " fields where the header has " + std::to_string(headerSize);
        if (fields.size() > headerSize)
            message += "; the cells beyond it: " + CsvText(std::span(fields).subspan(headerSize));
        return message;
    }

    // The input's cells go out as they came in, already CSV; short rows are padded and long ones
    // cut at the header's width, so that the added columns stay under their headings.
    void WriteRow(std::string_view raw, const std::vector<std::string_view>& fields,
                  std::size_t headerSize, std::string_view lineEnd)
    {
        if (fields.size() <= headerSize) {
            m_writer.CsvFields(raw);
            for (std::size_t c = fields.size(); c < headerSize; ++c)
                m_writer.Field({});
        } else {
            for (std::size_t c = 0; c < headerSize; ++c)
                m_writer.Field(fields[c]);
        }
        m_writer.Field(m_result.Failed ? std::string_view() : std::string_view(m_result.Text));
        m_writer.Field(m_reporter.Text());
        m_writer.Field(m_result.Failed ? VisibleNuls(m_result.Text) : std::string_view());
        if (m_rangeWarnings)
            m_writer.Field(Joined(RangeNotes(), "; "));
        // A last row without a line end gets the header's, so that the output ends in one.
        m_writer.EndRecord(lineEnd.empty() ? m_headerLineEnd : lineEnd);
    }

    // A reader at the other end of a pipe may wait for each answer before it writes the next
    // row; while more rows are already waiting, the big buffer is kept.
    void FlushIfAwaited(const TCsvReader& reader, const TDecodingSource& decoded,
                        const TInputFile& input)
    {
        if (m_liveOutput && !reader.HasBufferedLine() && !decoded.HasPendingText() &&
            !HasWaitingInput(input.Descriptor()))
            m_writer.Flush();
    }

    TCsvWriter m_writer;
    TGb18030Encoder m_encoder;
    TEvaluator m_evaluator;
    TRowReporter m_reporter;
    TEvaluation m_result;
    bool m_rangeWarnings;
    TBatchFormat m_format;
    bool m_liveOutput;
    std::string m_headerLineEnd;
    std::vector<std::string> m_header; // JSON lines: the names of the columns
};

// The rows before a read error are still written; a write error then is reported beside the read
// error, which stays the cause of the exit status.
void FlushAfterReadError(TBatch& batch, std::FILE* output, std::FILE* diagnostics)
{
    try {
        batch.Flush();
    } catch (const std::system_error& error) {
        std::fprintf(diagnostics, "error: %s\n", error.what());
        // Reported: the final check of the output need not report it again.
        std::clearerr(output);
    }
}

} // namespace

int RunBatch(const TBatchOptions& options, std::FILE* output, std::FILE* diagnostics,
             const TChoices& choices)
{
    const std::string_view inputPath = options.InputPath;
    const std::string inputName(inputPath == "-" ? StandardInputName : inputPath);
    try {
        const TInputFile input(inputPath, inputName);
        // Appending to the file being read would never reach its end.
        if (IsSameRegularFile(input.Descriptor(), fileno(output))) {
            std::fprintf(diagnostics, "error: the output is the input file '%s'\n",
                         inputName.c_str());
            return ExitUsage;
        }
        TDecodingSource decoded(
            [&input](char* buffer, std::size_t size) { return input.Read(buffer, size); },
            options.Encoding);
        TCsvReader reader(
            [&decoded](char* buffer, std::size_t size) { return decoded.Read(buffer, size); });
        reader.SetDelimiter(options.Delimiter);
        TBatch batch(output, choices, options);
        try {
            return batch.Run(reader, decoded, input) ? ExitSuccess : ExitFailure;
        } catch (const TCsvError& error) {
            std::fprintf(diagnostics, "error: %s: line %ld: %s\n", inputName.c_str(), error.Line(),
                         error.what());
        } catch (const TUnreadableInput& error) {
            std::fprintf(diagnostics, "error: %s\n", error.what());
        }
        FlushAfterReadError(batch, output, diagnostics);
        return ExitUsage;
    } catch (const TUnreadableInput& error) {
        std::fprintf(diagnostics, "error: %s\n", error.what());
        return ExitUsage;
    }
}

} // namespace pl
