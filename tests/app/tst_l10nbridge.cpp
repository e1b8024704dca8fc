// The catalogue as the screens see it: one constant text property per key, the object of the
// language in force, and bindings that follow a change of language.
#include "appcontext.h"
#include "recordinglogger.h"
#include "shell/l10nbridge.h"
#include "startup/di.h"
#include "startup/testhooks.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <memory>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

using namespace Qt::StringLiterals;

class TestL10nBridge : public QObject {
    Q_OBJECT

    // The screens' catalogue comes from the context their engine was handed at start-up.
    std::unique_ptr<AppContext> m_context;
    QQmlEngine* m_engine = nullptr;

    L10nBridge* bridgeInForce() const { return m_context->l10n(); }

private Q_SLOTS:
    void initTestCase() {
        // Start-up logs what it does; a debug build insists on somewhere to log it.
        RecordingLogger::install();
        TestHooks::isUiTest = true;
        m_context = std::make_unique<AppContext>(
            AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(u"qrc:/"_s);
        m_context->attachTo(m_engine);
    }
    void init() { bridgeInForce()->setLocale(u"en"_s); }
    void cleanupTestCase() {
        delete m_engine;
        m_engine = nullptr;
        m_context.reset();
    }

    // Every key is a constant string property with that language's text, and there is nothing
    // else to read: a property without a key would be a text no catalogue row provides.
    void onePropertyPerKey_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << u"en"_s;
        QTest::newRow("ru") << u"ru"_s;
    }

    void onePropertyPerKey() {
        QFETCH(QString, language);
        L10nBridge* bridge = bridgeInForce();
        bridge->setLocale(language);
        const CatalogueTexts* texts = bridge->texts();
        QVERIFY(texts);
        const AppLocalizations& l10n = lookupAppLocalizations(language);
        QCOMPARE(&texts->catalogue(), &l10n);

        const QMetaObject* meta = texts->metaObject();
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), int(catalogueKeyCount));
        for (std::size_t i = 0; i < catalogueKeyCount; ++i) {
            const char* name = catalogueKeyNames[i];
            const int index = meta->indexOfProperty(name);
            QVERIFY2(index >= meta->propertyOffset(), name);
            const QMetaProperty property = meta->property(index);
            QVERIFY2(property.isConstant(), name);
            QVERIFY2(!property.isWritable(), name);
            QCOMPARE(property.metaType(), QMetaType::fromType<QString>());
            QCOMPARE(property.read(texts).toString(), l10n.text(static_cast<CatalogueKey>(i)));
        }
    }

    // A change of language hands out the other language's object and announces it once; the
    // objects themselves are made once, so a switch back gives the first one again.
    void languageChangeSwapsTheTextsObject() {
        L10nBridge* bridge = bridgeInForce();
        CatalogueTexts* english = bridge->texts();
        QSignalSpy changed(bridge, &L10nBridge::changed);

        bridge->setLocale(u"ru"_s);
        QCOMPARE(changed.count(), 1);
        CatalogueTexts* russian = bridge->texts();
        QVERIFY(russian != english);
        QCOMPARE(russian->habitEdited(), u"Привычка изменена"_s);

        bridge->setLocale(u"ru_RU"_s);
        QCOMPARE(changed.count(), 1);

        bridge->setLocale(u"en"_s);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(bridge->texts(), english);
        QCOMPARE(english->habitEdited(), u"Habit edited"_s);
    }

    // Bindings on `L10n.t.<key>`, including the keys that are reserved words in C++ or script,
    // show the text of the language in force and follow a change.
    void bindingsFollowTheLanguage() {
        QQmlComponent component(m_engine);
        component.setData(R"(
            import QtQml
            import TopWork
            QtObject {
                property string edited: L10n.t.habitEdited
                property string conjunction: L10n.t.and
                property string remove: L10n.t["delete"]
            })",
                          QUrl(u"qrc:/test/Texts.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("edited").toString(), u"Habit edited"_s);
        QCOMPARE(object->property("conjunction").toString(), u"and"_s);
        QCOMPARE(object->property("remove").toString(), u"Delete"_s);

        bridgeInForce()->setLocale(u"ru"_s);
        QCOMPARE(object->property("edited").toString(), u"Привычка изменена"_s);
        QCOMPARE(object->property("conjunction").toString(), u"и"_s);
        QCOMPARE(object->property("remove").toString(), u"Удалить"_s);
    }
};

QTEST_MAIN(TestL10nBridge)
#include "recordinglogger.h"
#include "tst_l10nbridge.moc"
