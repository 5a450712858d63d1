#include "TestRegistry.h"

#include "data/TEPostgresSource.h"

using namespace TZObjects;

// PostGIS data source strings: what a project may store (never the
// password) and what libpq is given (never GDAL's own keys), with values
// quoted so that spaces, quotes and backslashes survive.
class TestPostgresSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sourcesReadAndWriteAsLibpqDoes_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");    // WithoutPassword
        QTest::addColumn<QString>("connInfo");  // ToConnInfo
        QTest::newRow("plain") << "PG:host=/tmp/s dbname=gis user=ann password=secret" << "secret"
                               << "PG:host=/tmp/s dbname=gis user=ann" << "host=/tmp/s dbname=gis user=ann password=secret";
        QTest::newRow("quoted, spaces around =") << "PG: dbname = 'my gis' password = 'it\\'s \\'x\\' \\\\ y'"
                                                 << "it's 'x' \\ y" << "PG:dbname='my gis'"
                                                 << "dbname='my gis' password='it\\'s \\'x\\' \\\\ y'";
        QTest::newRow("GDAL keys") << "PG:service=atlas tables=roads,public.rivers(geom) schemas=a password=pw"
                                   << "pw" << "PG:service=atlas tables=roads,public.rivers(geom) schemas=a"
                                   << "service=atlas password=pw";
        QTest::newRow("URI") << "PG:postgresql://ann:s3cret@db.example.org:5433/gis?sslmode=require" << "s3cret"
                             << "PG:user=ann dbname=gis host=db.example.org port=5433 sslmode=require"
                             << "user=ann password=s3cret dbname=gis host=db.example.org port=5433 sslmode=require";
        QTest::newRow("unclosed quote") << "PG:dbname='gis password=x" << QString() << "PG:..." << QString();
        QTest::newRow("file") << "/data/roads.gpkg" << QString() << "/data/roads.gpkg" << QString();
    }
    void sourcesReadAndWriteAsLibpqDoes()
    {
        QFETCH(QString, source);
        QFETCH(QString, password);
        QFETCH(QString, stored);
        QFETCH(QString, connInfo);
        const TEPostgresSource parsed(source);
        QCOMPARE(TEPostgresSource::WithoutPassword(source), stored);
        QCOMPARE(parsed.IsValid(), !connInfo.isEmpty());
        if (!parsed.IsValid())
            return;
        QCOMPARE(parsed.Value(QStringLiteral("password")), password);
        QCOMPARE(parsed.ToConnInfo(), connInfo);
        // Written back, the string reads as the same keys and values.
        const TEPostgresSource again(parsed.ToSource());
        QCOMPARE(again.ToConnInfo(), connInfo);
        QCOMPARE(again.Value(QStringLiteral("password")), password);
    }

    void serverMessagesReadAsOneLine()
    {
        // GDAL's wording of a failed connection, with libpq's hint.
        QCOMPARE(TEPostgresSource::ServerMessage(QStringLiteral(
                     "PQconnectdb failed.\nconnection to server on socket \"/tmp/s/.s.PGSQL.5432\" failed: "
                     "No such file or directory\n\tIs the server running locally and accepting connections on that "
                     "socket?\n")),
                 QStringLiteral("connection to server on socket \"/tmp/s/.s.PGSQL.5432\" failed: No such file or directory"));
        QCOMPARE(TEPostgresSource::ServerMessage(QStringLiteral("server closed the connection unexpectedly\n\tThis "
                                                                "probably means the server terminated abnormally\n")),
                 QStringLiteral("server closed the connection unexpectedly"));
    }
};

TZ_REGISTER_TEST(TestPostgresSource)
#include "TestPostgresSource.moc"
