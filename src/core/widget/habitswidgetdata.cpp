/*
 * Converts habits into the flat items a home-screen list needs and writes them as JSON or as debug
 * text. Data flows one way: fromHabits builds one item for each habit in the given order, and
 * toJson serialises the result. The items are copies, so later changes to a habit do not show
 * until the list is built again.
 */
#include "habitswidgetdata.h"

#include "domain/jsonread.h"
#include "entity/gradients.h"
#include "entity/habit.h"
#include "startup/logutil.h"

HabitWidgetItem HabitWidgetItem::fromHabit(const Habit& habit) {
    // Read once so that showProgress and the open item count speak of the same step.
    const int today = habit.todayStep();
    // A habit without a period is shown by its overall progress: open steps out of all steps. With
    // a period, both numbers count the items within today's step. The two fields must switch
    // together, or the count and its total would measure different things.
    const bool noPeriod = habit.period().is<HabitPeriodNothing>();
    return HabitWidgetItem{
        .id = habit.id(),
        .name = habit.name(),
        .colorInt = qint64(startColor(habit.gradientIndex())),
        .showProgress = habit.isStepActive(today),
        .openItemsInCurrentStep =
            noPeriod ? habit.openSteps() : ProgressX::openItemsInStep(habit, today),
        .itemsInStep = noPeriod ? habit.stepsCount() : habit.itemsInStep(),
    };
}

QString HabitWidgetItem::toString() const {
    return QStringLiteral("HabitWidgetItem{id: %1, name: %2, colorInt: %3, showProgress: %4, "
                          "openItemsInCurrentStep: %5, itemsInStep: %6}")
        // One substitution for all fields: a name holding "%1" must stay as it is.
        .arg(QString::number(id), name, QString::number(colorInt),
             showProgress ? QStringLiteral("true") : QStringLiteral("false"),
             QString::number(openItemsInCurrentStep), QString::number(itemsInStep));
}

HabitsListWidgetData HabitsListWidgetData::fromHabits(const QList<Habit>& activeHabits) {
    HabitsListWidgetData data;
    data.habits.reserve(activeHabits.size());
    for (const Habit& habit : activeHabits)
        data.habits.append(HabitWidgetItem::fromHabit(habit));
    return data;
}

QString HabitsListWidgetData::toString() const {
    QStringList items;
    items.reserve(habits.size());
    for (const HabitWidgetItem& item : habits)
        items.append(item.toString());
    return QStringLiteral("HabitsListWidgetData{habits: [") + items.join(QStringLiteral(", ")) +
           QStringLiteral("]}");
}

QString HabitsListWidgetData::toJson() const {
    // Created explicitly as an array so that no habits give {"habits":[]} and not null.
    Json list = Json::array();
    for (const HabitWidgetItem& item : habits) {
        Json object = Json::object();
        object["id"] = item.id;
        object["name"] = item.name.toStdString();
        object["colorInt"] = item.colorInt;
        object["showProgress"] = item.showProgress;
        object["openItemsInCurrentStep"] = item.openItemsInCurrentStep;
        object["itemsInStep"] = item.itemsInStep;
        list.push_back(std::move(object));
    }
    Json root = Json::object();
    root["habits"] = std::move(list);
    return QString::fromStdString(root.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString getHabitsListWidgetDataJson(const QList<Habit>& activeHabits) {
    const QString text = HabitsListWidgetData::fromHabits(activeHabits).toJson();
    LogUtil::d(QStringLiteral("getHabitsListWidgetDataJson ") + text);
    return text;
}
