#pragma once

#include "document/StatDocument.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A document and a private folder for its files.
class DocumentFixture : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString write(const QString& name, const std::string& bytes) const;
    QString writeRows(const QString& name, const std::vector<StatRow>& rows) const;
    std::string read(const QString& file) const; // empty when missing
    // Every entry of the folder, hidden ones too.
    QStringList entries() const;

    QTemporaryDir dir_;
    StatDocument document_;
};
