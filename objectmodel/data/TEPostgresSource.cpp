#include "data/TEPostgresSource.h"

#include <libpq-fe.h>

namespace TZObjects {

namespace {

const QLatin1String kPrefix("PG:");

// Keys GDAL's PostgreSQL driver takes out of the string before libpq sees it.
bool isGdalKey(const QString& key)
{
    return key == QLatin1String("tables") || key == QLatin1String("schemas")
        || key == QLatin1String("active_schema");
}

// libpq's keyword/value syntax: key = value, the value bare (a backslash
// takes the next character as it is) or in single quotes (with \' and \\).
bool parsePairs(const QString& text, QVector<QPair<QString, QString>>& pairs)
{
    int i = 0;
    const int n = text.size();
    const auto skipSpace = [&] {
        while (i < n && text.at(i).isSpace())
            ++i;
    };
    while (true) {
        skipSpace();
        if (i >= n)
            return true;
        const int keyStart = i;
        while (i < n && !text.at(i).isSpace() && text.at(i) != QLatin1Char('='))
            ++i;
        const QString key = text.mid(keyStart, i - keyStart);
        skipSpace();
        if (key.isEmpty() || i >= n || text.at(i) != QLatin1Char('='))
            return false;
        ++i;
        skipSpace();
        QString value;
        if (i < n && text.at(i) == QLatin1Char('\'')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text.at(i++);
                if (c == QLatin1Char('\\') && i < n) {
                    value += text.at(i++);
                } else if (c == QLatin1Char('\'')) {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed)
                return false;
        } else {
            while (i < n && !text.at(i).isSpace()) {
                const QChar c = text.at(i++);
                if (c == QLatin1Char('\\') && i < n)
                    value += text.at(i++);
                else
                    value += c;
            }
        }
        pairs.append({key, value});
    }
}

// A URI ("postgresql://user:secret@host:5432/db?sslmode=require") as the
// keys libpq reads from it.
bool parseUri(const QString& text, QVector<QPair<QString, QString>>& pairs)
{
    char* message = nullptr;
    PQconninfoOption* options = PQconninfoParse(text.toUtf8().constData(), &message);
    PQfreemem(message);
    if (!options)
        return false;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (option->val && *option->val)
            pairs.append({QString::fromUtf8(option->keyword), QString::fromUtf8(option->val)});
    }
    PQconninfoFree(options);
    return true;
}

QString quoted(const QString& value)
{
    bool plain = !value.isEmpty();
    for (const QChar c : value)
        plain = plain && !c.isSpace() && c != QLatin1Char('\'') && c != QLatin1Char('\\');
    if (plain)
        return value;
    QString out = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('\'');
}

} // namespace

TEPostgresSource::TEPostgresSource(const QString& source)
{
    if (!IsPostgres(source))
        return;
    const QString text = source.mid(kPrefix.size()).trimmed();
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://")))
        mValid = parseUri(text, mPairs);
    else
        mValid = parsePairs(text, mPairs);
    if (!mValid)
        mPairs.clear();
}

bool TEPostgresSource::IsPostgres(const QString& source)
{
    return source.startsWith(kPrefix, Qt::CaseInsensitive);
}

QString TEPostgresSource::WithoutPassword(const QString& source)
{
    if (!IsPostgres(source))
        return source;
    TEPostgresSource parsed(source);
    // Text that cannot be read may still hold a password somewhere.
    if (!parsed.IsValid())
        return kPrefix + QStringLiteral("...");
    parsed.SetValue(QStringLiteral("password"), QString());
    return parsed.ToSource();
}

QString TEPostgresSource::ServerMessage(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.at(0).isSpace() || line.trimmed() == QLatin1String("PQconnectdb failed."))
            continue;
        kept << line.trimmed();
    }
    return kept.isEmpty() ? text.trimmed() : kept.join(QLatin1Char(' '));
}

QString TEPostgresSource::Value(const QString& key) const
{
    for (const auto& pair : mPairs) {
        if (pair.first == key)
            return pair.second;
    }
    return {};
}

void TEPostgresSource::SetValue(const QString& key, const QString& value)
{
    for (int i = 0; i < mPairs.size(); ++i) {
        if (mPairs[i].first != key)
            continue;
        if (value.isEmpty())
            mPairs.remove(i);
        else
            mPairs[i].second = value;
        return;
    }
    if (!value.isEmpty())
        mPairs.append({key, value});
}

QString TEPostgresSource::ToSource() const
{
    QStringList parts;
    for (const auto& pair : mPairs)
        parts << pair.first + QLatin1Char('=') + quoted(pair.second);
    return kPrefix + parts.join(QLatin1Char(' '));
}

QString TEPostgresSource::ToConnInfo() const
{
    QStringList parts;
    for (const auto& pair : mPairs) {
        if (!isGdalKey(pair.first))
            parts << pair.first + QLatin1Char('=') + quoted(pair.second);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace TZObjects
