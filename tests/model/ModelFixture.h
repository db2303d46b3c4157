#pragma once

#include <memory>

#include "TempDocuments.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

// A context on a fresh store file in the test's documents folder.
class ModelTest : public TempDocumentsTest
{
protected:
    QString storePath() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }

    std::unique_ptr<Context> openStore()
    {
        auto context = std::make_unique<Context>(ZentrovaModel::shared());
        StoreError error;
        EXPECT_TRUE(context->open(storePath(), &error)) << error.message.toStdString() << " " << error.detail.toStdString();
        return context;
    }

    void saveOrFail(Context& context)
    {
        StoreError error;
        ASSERT_TRUE(context.save(&error)) << error.message.toStdString() << " " << error.detail.toStdString();
    }
};
