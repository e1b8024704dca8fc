#pragma once

#include "habits/edithabitresult.h"
#include "save_habit/creatinghabit.h"
#include "save_habit/savehabitargs.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class AppLocalizations;
class L10nBridge;
class SaveHabitCallbacks;
class FormQuestion;

// The habit editor's form as the screen sees it: the fields the user types into, what the form
// allows, and the save, plan-for-future and back flows with the questions they ask on the way.
//
// The screen shows a question when `questionAsked` arrives and hands the answer to answer(); the
// editor is over when `finished` arrives with what it answers its opener. Every change of the form
// is announced by `changed`, so everything shown follows the form at once.
class SaveHabitForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // What the editor was opened with; read once, when the form is built.
    Q_PROPERTY(SaveHabitArgs arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(bool canPlanForFuture READ canPlanForFuture NOTIFY argumentsChanged)
    Q_PROPERTY(bool built READ isBuilt NOTIFY changed)
    Q_PROPERTY(bool editMode READ isEditMode NOTIFY changed)
    // "New habit" or "Edit habit": the title bar and every question's title.
    Q_PROPERTY(QString title READ title NOTIFY changed)

    // How much each text field takes.
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)
    Q_PROPERTY(int maxMotivationLength READ maxMotivationLength CONSTANT)
    Q_PROPERTY(int maxPenaltyLength READ maxPenaltyLength CONSTANT)
    Q_PROPERTY(int maxLettersLength READ maxLettersLength CONSTANT)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString motivation READ motivation WRITE setMotivation NOTIFY changed)
    Q_PROPERTY(QString penalty READ penalty WRITE setPenalty NOTIFY changed)

    Q_PROPERTY(int periodTypeIndex READ periodTypeIndex WRITE setPeriodTypeIndex NOTIFY changed)
    Q_PROPERTY(PeriodKind periodKind READ periodKind NOTIFY changed)
    Q_PROPERTY(QStringList periodTitles READ periodTitles NOTIFY changed)
    // The values typed for each kind; every kind keeps its own while another one is selected.
    Q_PROPERTY(int onceInDaysDays READ onceInDaysDays WRITE setOnceInDaysDays NOTIFY changed)
    Q_PROPERTY(int severalInOneDayTimes READ severalInOneDayTimes WRITE setSeveralInOneDayTimes
                   NOTIFY changed)
    Q_PROPERTY(int severalInOneWeekTimes READ severalInOneWeekTimes WRITE setSeveralInOneWeekTimes
                   NOTIFY changed)
    Q_PROPERTY(
        int severalInDaysDays READ severalInDaysDays WRITE setSeveralInDaysDays NOTIFY changed)
    Q_PROPERTY(
        int severalInDaysTimes READ severalInDaysTimes WRITE setSeveralInDaysTimes NOTIFY changed)
    // Ticked weekdays, 1 = Monday … 7 = Sunday, ascending.
    Q_PROPERTY(QList<int> daysOfWeek READ daysOfWeek NOTIFY changed)
    // Monday to Sunday, each with a capital first letter.
    Q_PROPERTY(QStringList dayOfWeekTitles READ dayOfWeekTitles NOTIFY changed)

    Q_PROPERTY(int stepsCount READ stepsCount WRITE setStepsCount NOTIFY changed)
    Q_PROPERTY(QList<int> stepsCountChoices READ stepsCountChoices CONSTANT)

    Q_PROPERTY(int gradientIndex READ gradientIndex WRITE setGradientIndex NOTIFY changed)

    // The text of the letters field: writing it stores it as the letters word. It outlives the
    // hidden phrase, so turning the phrase off brings back the word that was typed.
    Q_PROPERTY(
        QString lettersFieldText READ lettersFieldText WRITE setLettersFieldText NOTIFY changed)
    Q_PROPERTY(bool lettersHidden READ isLettersHidden WRITE setLettersHidden NOTIFY changed)
    Q_PROPERTY(QString letters READ letters NOTIFY changed)
    Q_PROPERTY(QStringList lettersWords READ lettersWords NOTIFY changed)

    Q_PROPERTY(QDate start READ start WRITE setStart NOTIFY changed)
    Q_PROPERTY(QDate validStart READ validStart NOTIFY changed)
    Q_PROPERTY(QString startDateString READ startDateString NOTIFY changed)
    Q_PROPERTY(bool isStartDateFieldVisible READ isStartDateFieldVisible NOTIFY changed)
    Q_PROPERTY(bool canShowSelectStartDate READ canShowSelectStartDate NOTIFY changed)

    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool isPlanForFutureEnabled READ isPlanForFutureEnabled NOTIFY changed)
    Q_PROPERTY(bool isHaveChanges READ isHaveChanges NOTIFY changed)
    Q_PROPERTY(bool isPeriodChanged READ isPeriodChanged NOTIFY changed)
    Q_PROPERTY(bool isStartDateChanged READ isStartDateChanged NOTIFY changed)
    Q_PROPERTY(bool isChangeToResetProgress READ isChangeToResetProgress NOTIFY changed)
    Q_PROPERTY(bool isProgressTruncated READ isProgressTruncated NOTIFY changed)
    Q_PROPERTY(Question pendingQuestion READ pendingQuestion NOTIFY pendingQuestionChanged)

public:
    // The kinds of the period selector, in selector order.
    enum PeriodKind {
        Daily,
        OnceInDays,
        SeveralInOneDay,
        DaysOfWeek,
        SeveralInOneWeek,
        OneMonth,
        Nothing,
        SeveralInDays,
    };
    Q_ENUM(PeriodKind)

    enum Question {
        NoQuestion,
        // Saving would clear the progress: "Cancel" / "Reset".
        ResetProgressQuestion,
        // Saving would cut the progress: "Cancel" / "Continue".
        TruncateStepsQuestion,
        // Leaving a form that cannot be saved: "Cancel" / "Close without saving".
        DiscardChangesQuestion,
        // Leaving a changed form: "Close without saving" / "Save", "Cancel" beside.
        SaveChangesQuestion,
    };
    Q_ENUM(Question)

    // The date picker offers four years either way of the start, one of them a leap year.
    static constexpr int pickerRangeDays = 1461;

    explicit SaveHabitForm(QObject* parent = nullptr);
    ~SaveHabitForm() override;

    // Before the form is built; a form made by QML takes its engine's callbacks.
    void setCallbacks(std::shared_ptr<SaveHabitCallbacks> callbacks);
    // The catalogue of titles and hints; a form made by QML takes its engine's.
    void setL10n(L10nBridge* l10n);

    // Builds the form from the arguments, once; later calls do nothing.
    Q_INVOKABLE void build();
    void classBegin() override {}
    // Takes its engine's catalogue and callbacks (its context is set by now), then builds.
    void componentComplete() override;

    const SaveHabitArgs& arguments() const { return m_arguments; }
    void setArguments(const SaveHabitArgs& arguments);
    bool canPlanForFuture() const { return m_arguments.canPlanForFuture; }

    bool isBuilt() const { return m_form.has_value(); }
    bool isEditMode() const { return m_form && m_form->isEditMode(); }
    QString title() const;

    static int maxNameLength() { return CreatingHabit::maxNameLength; }
    static int maxMotivationLength() { return CreatingHabit::maxMotivationLength; }
    // The penalty is read beside the motivation and gets as much room.
    static int maxPenaltyLength() { return CreatingHabit::maxMotivationLength; }
    static int maxLettersLength() { return 100; }

    QString name() const { return m_form ? m_form->name() : QString(); }
    void setName(const QString& name);
    QString motivation() const { return m_form ? m_form->motivation() : QString(); }
    void setMotivation(const QString& motivation);
    QString penalty() const { return m_form ? m_form->penalty() : QString(); }
    void setPenalty(const QString& penalty);

    int periodTypeIndex() const { return m_form ? m_form->creatingPeriodTypeIndex() : 0; }
    void setPeriodTypeIndex(int index);
    PeriodKind periodKind() const { return PeriodKind(periodTypeIndex()); }
    QStringList periodTitles() const;
    int onceInDaysDays() const;
    void setOnceInDaysDays(int days);
    int severalInOneDayTimes() const;
    void setSeveralInOneDayTimes(int times);
    int severalInOneWeekTimes() const;
    void setSeveralInOneWeekTimes(int times);
    int severalInDaysDays() const;
    void setSeveralInDaysDays(int days);
    int severalInDaysTimes() const;
    void setSeveralInDaysTimes(int times);
    QList<int> daysOfWeek() const;
    Q_INVOKABLE void setDayOfWeekChecked(int dow, bool checked);
    QStringList dayOfWeekTitles() const;

    int stepsCount() const { return m_form ? m_form->stepsCount() : 0; }
    void setStepsCount(int stepsCount);
    static QList<int> stepsCountChoices();

    int gradientIndex() const { return m_form ? m_form->gradientIndex() : 0; }
    void setGradientIndex(int index);

    QString lettersFieldText() const { return m_lettersFieldText; }
    void setLettersFieldText(const QString& text);
    bool isLettersHidden() const { return m_form && m_form->isLettersHidden(); }
    // On: a phrase drawn at random from the language's motivational phrases. Off: the field's text.
    void setLettersHidden(bool hidden);
    QString letters() const { return m_form ? m_form->letters() : QString(); }
    QStringList lettersWords() const;

    QDate start() const { return m_form ? m_form->start().toQDate() : QDate(); }
    void setStart(const QDate& start);
    QDate validStart() const { return m_form ? m_form->validStart().toQDate() : QDate(); }
    QString startDateString() const;
    bool isStartDateFieldVisible() const { return m_form && m_form->isStartDateFieldVisible(); }
    bool canShowSelectStartDate() const { return m_form && m_form->canShowSelectStartDate(); }
    Q_INVOKABLE bool isStartDateAllowed(const QDate& date) const;
    // Opens the date picker around the start, unless the selected kind has no day to offer.
    Q_INVOKABLE void pickStartDate();

    bool canSave() const { return m_form && m_form->canSave(); }
    bool isPlanForFutureEnabled() const { return m_form && !m_form->name().trimmed().isEmpty(); }
    bool isHaveChanges() const { return m_form && m_form->isHaveChanges(); }
    bool isPeriodChanged() const { return m_form && m_form->isPeriodChanged(); }
    bool isStartDateChanged() const { return m_form && m_form->isStartDateChanged(); }
    bool isChangeToResetProgress() const { return m_form && m_form->isChangeToResetProgress(); }
    bool isProgressTruncated() const { return m_form && m_form->isProgressTruncated(); }

    // The model itself, for C++ readers.
    const std::optional<CreatingHabit>& creatingHabit() const { return m_form; }

    Question pendingQuestion() const { return m_pendingQuestion; }
    // The save buttons: asks first when saving would clear or cut the progress.
    Q_INVOKABLE void save();
    // Closes with the trimmed name as a planned habit; the rest of the form is dropped.
    Q_INVOKABLE void planForFuture();
    // The back action: closes at once when nothing would be lost, else asks.
    Q_INVOKABLE void back();
    // The answer to the pending question: true (positive), false (negative) or nothing
    // (neutral button or dismissed).
    Q_INVOKABLE void answer(const QVariant& answer);

Q_SIGNALS:
    void argumentsChanged();
    void changed();
    void pendingQuestionChanged();
    void questionAsked(const FormQuestion& question);
    void finished(const EditHabitResult& result);

private:
    const AppLocalizations& l10n() const;
    // Applies an edit to the form and announces it; nothing happens before the form is built or
    // after the editor has finished.
    template <typename Edit> void edit(Edit&& apply);
    void ask(Question question);
    void commitSave();
    void finish(const EditHabitResult& result);

    SaveHabitArgs m_arguments;
    std::shared_ptr<SaveHabitCallbacks> m_callbacks;
    QPointer<L10nBridge> m_l10n;
    std::optional<CreatingHabit> m_form;
    QString m_lettersFieldText;
    Question m_pendingQuestion = NoQuestion;
    bool m_finished = false;
};

// A question of the editor, with the texts of its dialog; `neutralText` is empty for
// two-button questions.
class FormQuestion {
    Q_GADGET
    QML_VALUE_TYPE(formQuestion)
    Q_PROPERTY(SaveHabitForm::Question question MEMBER question CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString negativeText MEMBER negativeText CONSTANT)
    Q_PROPERTY(QString positiveText MEMBER positiveText CONSTANT)
    Q_PROPERTY(QString neutralText MEMBER neutralText CONSTANT)

public:
    SaveHabitForm::Question question = SaveHabitForm::NoQuestion;
    QString title;
    QString message;
    QString negativeText;
    QString positiveText;
    QString neutralText;
};
