#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString helpTopic(const QString& name)
{
    QFile file(qEnvironmentVariable("LEDGERIX_SOURCE_DIR") + u"/resources/help/"_s + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The two languages of the help describe the same program: a section, a paragraph, an item or
// a table row added to one only shows here.
TEST(HelpTopicTest, BothLanguagesHaveTheSameParts)
{
    const QString russian = helpTopic(u"topic17.html"_s);
    const QString english = helpTopic(u"topic17_en.html"_s);
    for (const QString& tag : {u"<h3>"_s, u"<p>"_s, u"<li>"_s, u"<tr>"_s, u"<i>"_s, u"<b>"_s})
        EXPECT_EQ(english.count(tag), russian.count(tag)) << tag.toStdString();
    EXPECT_FALSE(english.contains(QRegularExpression(u"[\\x{0400}-\\x{04ff}]"_s)));
    for (const QString& topic : {russian, english}) {
        EXPECT_TRUE(topic.contains(u"<i>~/.config/kronlog/</i>"_s));
        EXPECT_TRUE(topic.contains(u"<i>~/.local/state/kronlog/recovery/</i>"_s));
    }
}
