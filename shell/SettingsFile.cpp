// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace zonkball {

namespace {

// What QSettings skips at a line's start, and what it trims off a key or a
// section's name.
constexpr std::string_view LineBlanks = " \t";
constexpr std::string_view Blanks = " \t\v\f";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(Blanks) - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The character a backslash and `c` stand for, or 0 when `c` is not one of
// the one-letter escapes.
char simpleEscape(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return c;
    default: return 0;
    }
}

// Where a settings line's '=' is and where it ends: the first '=' and the
// first ';' (a comment follows) outside quotes, a backslash escaping the
// character after it. A line that ends inside quotes or on a backslash runs
// on into the next one for QSettings.
struct LineParts {
    std::size_t equals = std::string_view::npos;
    std::size_t end = 0;
    bool runsOn = false;
};

LineParts partsOf(std::string_view line) {
    LineParts parts{std::string_view::npos, line.size(), false};
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            if (++i == line.size()) parts.runsOn = true;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '=' && parts.equals == std::string_view::npos) {
            parts.equals = i;
        } else if (!quoted && c == ';') {
            parts.end = i;
            break;
        }
    }
    if (quoted) parts.runsOn = true;
    return parts;
}

// A key or a section's name as QSettings reads it: "%XX" and "%UXXXX" are
// the characters of those codes, a backslash is a '/'.
std::string unescapedKey(std::string_view raw) {
    const QString decoded = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    QString key;
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded.at(i);
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 == decoded.size()) {
            key += c;
            ++i;
            continue;
        }
        const qsizetype digitsAt = decoded.at(i + 1) == u'U' ? i + 2 : i + 1;
        const qsizetype digits = decoded.at(i + 1) == u'U' ? 4 : 2;
        bool ok = digitsAt + digits <= decoded.size();
        const ushort code = ok ? QStringView(decoded).sliced(digitsAt, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = digitsAt + digits;
    }
    return key.toStdString();
}

// A key as QSettings writes it: letters, digits, '_', '-' and '.' as they
// are, '/' as a backslash, anything else as "%XX" or "%UXXXX".
std::string escapedKey(std::string_view key) {
    std::string out;
    for (const QChar c : QString::fromUtf8(key.data(), qsizetype(key.size()))) {
        const char16_t u = c.unicode();
        if (u == '/') {
            out += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                   u == '-' || u == '.') {
            out += char(u);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, u > 0xFF ? "%%U%04X" : "%%%02X", unsigned(u));
            out += code;
        }
    }
    return out;
}

}  // namespace

std::string escapedSettingsValue(std::string_view text) {
    // As a QString has it: bytes that are not UTF-8 are replaced.
    const QByteArray utf8 = QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8();
    std::string out;
    out.reserve(std::size_t(utf8.size()) + 2);
    // A value that starts with '@' is one of Qt's typed values; "@@" is a plain '@'.
    if (utf8.startsWith('@')) out += '@';
    bool quote = false;
    bool escapeHexDigit = false;  // after a numeric escape, a hex digit would read as part of it
    const auto hexEscape = [&out](unsigned char c) {
        out += "\\x";
        out += QByteArray::number(c, 16).toStdString();
    };
    for (const char c : utf8) {
        if (c == ';' || c == ',' || c == '=') quote = true;
        if (escapeHexDigit && hexValue(c) >= 0) {
            hexEscape(static_cast<unsigned char>(c));
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                hexEscape(static_cast<unsigned char>(c));
                escapeHexDigit = true;
            } else {
                out += c;
            }
        }
    }
    if (quote || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
        out.insert(out.begin(), '"');
        out += '"';
    }
    return out;
}

std::optional<std::string> unescapedSettingsValue(std::string_view s) {
    QString text;
    bool inQuotes = false;
    bool quoted = false;  // a quote came: trailing blanks are the text's
    bool chop = true;  // a value that ends inside an escape keeps its blanks
    qsizetype chopFrom = 0;  // blanks after this are dropped, unless quoted
    std::size_t i = 0;
    const std::size_t n = s.size();
    const auto skipBlanks = [&] {
        while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    // A numeric escape's digits: hex or octal, as many as follow.
    const auto numericEscape = [&](int base, char16_t code) {
        while (i < n) {
            const int digit = base == 16 ? hexValue(s[i]) : (isOctal(s[i]) ? s[i] - '0' : -1);
            if (digit < 0) break;
            code = char16_t(code * base + digit);
            ++i;
        }
        text += QChar(code);
    };
    skipBlanks();
    while (i < n) {
        const char c = s[i];
        if (c == '\\') {
            if (++i >= n) {
                chop = false;
                break;
            }
            const char e = s[i++];
            if (const char simple = simpleEscape(e)) {
                text += QLatin1Char(simple);
            } else if (e == 'x' && i >= n) {
                chop = false;
                break;
            } else if (e == 'x' && hexValue(s[i]) >= 0) {
                numericEscape(16, 0);
            } else if (isOctal(e)) {
                numericEscape(8, char16_t(e - '0'));
            } else if ((e == '\n' || e == '\r') && i < n && (s[i] == '\n' || s[i] == '\r') && s[i] != e) {
                ++i;  // a line break of two characters
            }  // any other escaped character is dropped, and so is a lone 'x'
            if (i >= n && (e == 'x' || isOctal(e))) {
                chop = false;
                break;
            }
            chopFrom = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopFrom = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;  // a list
        } else {
            std::size_t j = i + 1;
            while (j < n && s[j] != '\\' && s[j] != '"' && s[j] != ',') ++j;
            text += QString::fromUtf8(s.data() + i, qsizetype(j - i));
            i = j;
        }
    }
    if (chop && !quoted) {
        while (text.size() > chopFrom && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
    }
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            if (text.startsWith(QLatin1String("@ByteArray(")))
                return QString::fromUtf8(text.mid(11, text.size() - 12).toLatin1()).toStdString();
            // A text with a NUL character in it, as QSettings writes one.
            if (text.startsWith(QLatin1String("@String("))) return text.mid(8, text.size() - 9).toStdString();
            for (const char* typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
                if (text.startsWith(QLatin1String(typed))) return std::nullopt;
        }
        if (text.startsWith(QLatin1String("@@"))) text.remove(0, 1);
    }
    return text.toStdString();
}

SettingsFile::Section& SettingsFile::section(std::string_view name) {
    for (Section& s : sections_)
        if (s.name == name) return s;
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

const SettingsFile::Section* SettingsFile::findSection(std::string_view name) const {
    for (const Section& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

std::optional<std::string> SettingsFile::value(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const auto it = s->index.find(key);
    if (it == s->index.end()) return std::nullopt;
    return unescapedSettingsValue(s->entries[it->second].raw);
}

void SettingsFile::setValue(std::string_view sectionName, std::string_view key, std::string_view text) {
    Section& s = section(sectionName);
    std::string raw = escapedSettingsValue(text);
    if (const auto it = s.index.find(key); it != s.index.end()) {
        std::string& old = s.entries[it->second].raw;
        gameBytes_ = gameBytes_ - old.size() + raw.size();
        old = std::move(raw);
        return;
    }
    std::string written = escapedKey(key);
    gameBytes_ += written.size() + raw.size() + 2;
    s.index.emplace(std::string(key), s.entries.size());
    s.entries.push_back(Entry{std::move(written), std::move(raw)});
}

bool SettingsFile::keepValue(Section& s, std::string_view writtenKey, std::string_view raw) {
    const std::string key = unescapedKey(writtenKey);
    // The last of the same key is the one that counts, as QSettings reads it.
    if (const auto it = s.index.find(key); it != s.index.end()) {
        std::string& old = s.entries[it->second].raw;
        if (gameBytes_ - old.size() + raw.size() > GameBound) return false;
        gameBytes_ = gameBytes_ - old.size() + raw.size();
        old.assign(raw);
        return true;
    }
    const std::size_t bytes = writtenKey.size() + raw.size() + 2;
    if (gameBytes_ + bytes > GameBound) return false;
    gameBytes_ += bytes;
    s.index.emplace(key, s.entries.size());
    s.entries.push_back(Entry{std::string(writtenKey), std::string(raw)});
    return true;
}

std::string SettingsFile::text() const {
    std::string out;
    for (const Section& s : sections_) {
        if (s.entries.empty()) continue;
        if (!out.empty()) out += '\n';
        out += '[';
        out += s.name;
        out += "]\n";
        for (const Entry& e : s.entries) {
            out += e.key;
            out += '=';
            out += e.raw;
            out += '\n';
        }
    }
    if (!other_.empty()) {
        if (!out.empty()) out += '\n';
        out += other_;
    }
    return out;
}

namespace {

// Where the line at the start of `bytes` ends: its '\n' or '\r', or npos.
// (memchr, twice: a file of many lines is read at the speed of the disk.)
std::size_t lineEnd(std::string_view bytes) {
    const void* newline = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t end = newline ? std::size_t(static_cast<const char*>(newline) - bytes.data()) : bytes.size();
    if (const void* cr = std::memchr(bytes.data(), '\r', end)) return std::size_t(static_cast<const char*>(cr) - bytes.data());
    return newline ? end : std::string_view::npos;
}

bool contains(std::string_view line, char c) { return std::memchr(line.data(), c, line.size()) != nullptr; }

}  // namespace

void SettingsFile::Parser::feed(std::string_view bytes) {
    if (atStart_ && !bytes.empty()) {
        // A byte order mark is only looked for in the file's first piece.
        atStart_ = false;
        if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
    }
    while (!bytes.empty()) {
        // QSettings ends a line at a '\n' or a '\r', and skips empty lines.
        std::size_t end = lineEnd(bytes);
        const std::string_view piece = bytes.substr(0, end);
        if (!skipping_) {
            if (partial_.empty() && end != std::string_view::npos) {
                line(piece);  // the whole line in this piece: no copy
            } else if (partial_.size() + piece.size() > LineBound) {
                skipping_ = true;  // too long to be a setting
                partial_.clear();
            } else {
                partial_.append(piece);
                if (end != std::string_view::npos) {
                    line(partial_);
                    partial_.clear();
                }
            }
        }
        if (end == std::string_view::npos) return;
        skipping_ = false;
        bytes.remove_prefix(end + 1);
    }
}

void SettingsFile::Parser::junk() {
    atStart_ = false;
    skipping_ = true;
    partial_.clear();
}

void SettingsFile::Parser::finish() {
    if (!skipping_ && !partial_.empty()) line(partial_);
    partial_.clear();
    skipping_ = false;
}

void SettingsFile::Parser::line(std::string_view line) {
    const std::size_t first = line.find_first_not_of(LineBlanks);
    if (first == std::string_view::npos || line.size() > LineBound) return;
    line.remove_prefix(first);
    if (line[0] == ';') return;  // a comment
    if (line[0] != '[') {
        // Without an '=' no setting; past the bound only counted, if it could be one.
        if (context_ == Context::Junk || !contains(line, '=')) return;
        if (context_ == Context::Dropped) {
            if (!contains(line, '\0')) file_.leftOut_ += line.size() + 1;
            return;
        }
    }
    if (contains(line, '\0')) {
        // No setting; after a section's name with one, nothing is till the next section.
        if (line[0] == '[') context_ = Context::Junk;
        return;
    }
    const LineParts parts = partsOf(line);
    line = line.substr(0, parts.end);
    if (line[0] == '[') {
        header(line);
        return;
    }
    if (parts.equals == std::string_view::npos) return;  // no setting: the '=' is in quotes or a comment
    const std::string_view key = trimmed(line.substr(0, parts.equals));
    if (key.empty()) return;
    const std::string_view raw = line.substr(parts.equals + 1);
    if (context_ != Context::Game) {
        // Another program's: kept as it is, unless QSettings would read it
        // on into the lines after it.
        if (!parts.runsOn) keepOther(line);
        return;
    }
    Section& section = file_.sections_[section_];
    if (!parts.runsOn) {
        if (!file_.keepValue(section, key, raw)) file_.leftOut_ += line.size() + 1;
        return;
    }
    // A value that would run on into the next line is written anew, as
    // what it reads as here: so it stays on its own line.
    if (const std::optional<std::string> text = unescapedSettingsValue(raw)) {
        const std::string again = escapedSettingsValue(*text);
        if (!file_.keepValue(section, key, again)) file_.leftOut_ += line.size() + 1;
    }
}

void SettingsFile::Parser::header(std::string_view line) {
    const std::size_t close = line.find(']');
    const std::string_view written = trimmed(line.substr(1, close == std::string_view::npos ? close : close - 1));
    // "[General]" holds the keys outside any section; another program's
    // section named General is "[%General]".
    const bool root = equalsIgnoringCase(written, "General");
    const std::string name = root                                    ? std::string()
                             : equalsIgnoringCase(written, "%General") ? std::string(written.substr(1))
                                                                       : unescapedKey(written);
    if (isGameSection(name)) {
        SettingsFile::Section& s = file_.section(name);
        section_ = std::size_t(&s - file_.sections_.data());
        context_ = Context::Game;
        return;
    }
    context_ = root ? Context::Root : Context::Other;
    if (root) return;  // "[General]" is written before the first of its keys
    std::string normal(1, '[');
    normal.append(written).push_back(']');
    keepOther(normal);
}

void SettingsFile::Parser::keepOther(std::string_view line) {
    // The keys outside any section go under "[General]", so that they stay
    // there after the game's sections.
    const bool rootHeader = context_ == Context::Root && !file_.rootHeader_;
    const std::size_t bytes = line.size() + 1 + (rootHeader ? sizeof "[General]" : 0);
    if (otherFull_ || file_.other_.size() + bytes > OtherBound) {
        otherFull_ = true;
        context_ = Context::Dropped;
        if (line[0] != '[') file_.leftOut_ += line.size() + 1;
        return;
    }
    if (rootHeader) {
        file_.other_ += "[General]\n";
        file_.rootHeader_ = true;
    } else if (line[0] == '[') {
        file_.rootHeader_ = false;  // the root keys after this one need their header again
    }
    file_.other_ += line;
    file_.other_ += '\n';
}

int SettingsFile::read(int fd, std::uint64_t size, SettingsFile& into) {
    Parser parser(into);
    std::string buffer(std::size_t(1) << 20, '\0');
    off_t end = off_t(size);
    for (off_t at = 0; at < end;) {
        // A hole is NUL bytes that were never written: no setting, and
        // nothing to read.
        off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) {
            parser.junk();
            break;
        }
        if (data < 0) data = at;  // a file system that cannot tell: all of it is read
        if (data > at) parser.junk();
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = end;
        for (off_t pos = data; pos < hole;) {
            const ssize_t n =
                ::pread(fd, buffer.data(), std::size_t(std::min<off_t>(off_t(buffer.size()), hole - pos)), pos);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) {
                hole = end = pos;  // the file was cut short meanwhile
                break;
            }
            parser.feed(std::string_view(buffer.data(), std::size_t(n)));
            pos += n;
        }
        at = hole;
    }
    parser.finish();
    return 0;
}

}  // namespace zonkball
