#include "l10n/applocalizations_ru.h"

#include "l10n/plural.h"

QString AppLocalizationsRu::localeName() const {
    return QStringLiteral("ru");
}

QString AppLocalizationsRu::and_() const {
    return QStringLiteral("и");
}
QString AppLocalizationsRu::application() const {
    return QStringLiteral("Приложение");
}
QString AppLocalizationsRu::cancel() const {
    return QStringLiteral("Отмена");
}
QString AppLocalizationsRu::changePeriodIsResetProgressHint() const {
    return QStringLiteral("При изменении периодичности весь открытый прогресс будет сброшен!");
}
QString AppLocalizationsRu::changeStartDateIsResetProgressHint() const {
    return QStringLiteral("При изменении даты начала весь открытый прогресс будет сброшен!");
}
QString AppLocalizationsRu::closeWithoutSaving() const {
    return QStringLiteral("Закрыть без сохранения");
}
QString AppLocalizationsRu::continueWord() const {
    return QStringLiteral("Продолжить");
}
QString AppLocalizationsRu::delete_() const {
    return QStringLiteral("Удалить");
}
QString AppLocalizationsRu::deleteHabitTitle() const {
    return QStringLiteral("Удалить привычку?");
}
QString AppLocalizationsRu::designer() const {
    return QStringLiteral("Дизайнер");
}
QString AppLocalizationsRu::designerName() const {
    return QStringLiteral("Дизайн-команда Top Work");
}
QString AppLocalizationsRu::developer() const {
    return QStringLiteral("Разработчик");
}
QString AppLocalizationsRu::developerName() const {
    return QStringLiteral("Команда Top Work");
}
QString AppLocalizationsRu::discardChangesMessage() const {
    return QStringLiteral("Изменения не будут сохранены");
}
QString AppLocalizationsRu::download() const {
    return QStringLiteral("Скачать");
}
QString AppLocalizationsRu::dump() const {
    return QStringLiteral("Резервная копия");
}
QString AppLocalizationsRu::dumpInstruction() const {
    return QStringLiteral("Инструкция");
}
QString AppLocalizationsRu::dumpRestore() const {
    return QStringLiteral("Восстановить");
}
QString AppLocalizationsRu::dumpRestoreError() const {
    return QStringLiteral("Ошибка при восстановлении резервной копии");
}
QString AppLocalizationsRu::dumpRestoreMessage() const {
    return QStringLiteral(
        "Резервная копия готова к восстановлению. При восстановлении все имеющиеся сейчас на этом "
        "устройстве привычки и настройки будут удалены.");
}
QString AppLocalizationsRu::dumpRestoreSuccess() const {
    return QStringLiteral("Резервная копия успешно восстановлена");
}
QString AppLocalizationsRu::dumpRestoreTitle() const {
    return QStringLiteral("Восстановление резервной копии");
}
QString AppLocalizationsRu::dumpRestoreVersionsConflict() const {
    return QStringLiteral("Несовместимая версия резервной копии");
}
QString AppLocalizationsRu::dumpSave() const {
    return QStringLiteral("Сохранить");
}
QString AppLocalizationsRu::editHabit() const {
    return QStringLiteral("Редактирование привычки");
}
QString AppLocalizationsRu::everyWeekOn() const {
    return QStringLiteral("Каждую неделю по ");
}
QString AppLocalizationsRu::futureHabitDeleted() const {
    return QStringLiteral("Планируемая привычка удалена");
}
QString AppLocalizationsRu::futureHabitsListIsEmpty() const {
    return QStringLiteral("Тут появятся Ваши планируемые привычки");
}
QString AppLocalizationsRu::gradient() const {
    return QStringLiteral("Фон");
}
QString AppLocalizationsRu::habit() const {
    return QStringLiteral("Привычка");
}
QString AppLocalizationsRu::habitArchived() const {
    return QStringLiteral("Привычка архивирована");
}
QString AppLocalizationsRu::habitEdited() const {
    return QStringLiteral("Привычка изменена");
}
QString AppLocalizationsRu::habitExample() const {
    return QStringLiteral("например, чистить зубы");
}
QString AppLocalizationsRu::habitReset() const {
    return QStringLiteral("Привычка сброшена");
}
QString AppLocalizationsRu::habitUnarchived() const {
    return QStringLiteral("Привычка разархивирована");
}
QString AppLocalizationsRu::hiddenMotivationalPhrase() const {
    return QStringLiteral("Скрытая мотивирующая фраза");
}
QString AppLocalizationsRu::letters() const {
    return QStringLiteral("Мотивирующая фраза");
}
QString AppLocalizationsRu::motivation() const {
    return QStringLiteral("Мотивация");
}
QString AppLocalizationsRu::motivationExample() const {
    return QStringLiteral("например, купить себе торт");
}
QString AppLocalizationsRu::newHabit() const {
    return QStringLiteral("Новая привычка");
}
QString AppLocalizationsRu::onAndroid() const {
    return QStringLiteral("Для Android");
}
QString AppLocalizationsRu::onAndroidText() const {
    return QStringLiteral("Доступно в Google Play");
}
QString AppLocalizationsRu::onLinux() const {
    return QStringLiteral("Для Linux");
}
QString AppLocalizationsRu::onLinuxText() const {
    return QStringLiteral("Загрузите из Snap Store");
}
QString AppLocalizationsRu::onWeb() const {
    return QStringLiteral("Для Web");
}
QString AppLocalizationsRu::onWindows() const {
    return QStringLiteral("Для Windows");
}
QString AppLocalizationsRu::pdfTracker() const {
    return QStringLiteral("Печатная версия трекера от Top Work");
}
QString AppLocalizationsRu::penalty() const {
    return QStringLiteral("Штраф");
}
QString AppLocalizationsRu::penaltyExample() const {
    return QStringLiteral("например, устроить пробежку");
}
QString AppLocalizationsRu::periodicity() const {
    return QStringLiteral("Периодичность");
}
QString AppLocalizationsRu::periodNothing() const {
    return QStringLiteral("Без периода");
}
QString AppLocalizationsRu::planForFuture() const {
    return QStringLiteral("Отложить на будущее");
}
QString AppLocalizationsRu::reset() const {
    return QStringLiteral("Сбросить");
}
QString AppLocalizationsRu::resetOk() const {
    return QStringLiteral("Выполнить штраф");
}
QString AppLocalizationsRu::resetProgressContent() const {
    return QStringLiteral("Весь открытый прогресс привычки будет сброшен!");
}
QString AppLocalizationsRu::resetTitle() const {
    return QStringLiteral("Сброс привычки");
}
QString AppLocalizationsRu::save() const {
    return QStringLiteral("Сохранить");
}
QString AppLocalizationsRu::saveChangesMessage() const {
    return QStringLiteral("Сохранить изменения?");
}
QString AppLocalizationsRu::startDate() const {
    return QStringLiteral("Дата начала");
}
QString AppLocalizationsRu::storiesAnonymousUser() const {
    return QStringLiteral("Анонимный пользователь");
}
QString AppLocalizationsRu::storiesComment() const {
    return QStringLiteral("Комментарий");
}
QString AppLocalizationsRu::storiesCreateStory() const {
    return QStringLiteral("Рассказать о своей привычке");
}
QString AppLocalizationsRu::storiesCreateStoryDescription() const {
    return QStringLiteral("Ваша история будет видна всем пользователям Top Work.\nЕдинственное "
                          "обязательное поле — Название привычки, все остальное — по желанию.\nВы "
                          "можете выбрать привычку из списка Ваших привычек.");
}
QString AppLocalizationsRu::storiesFillHabitName() const {
    return QStringLiteral("Укажите название привычки");
}
QString AppLocalizationsRu::storiesHabitMotivation() const {
    return QStringLiteral("Ваша мотивация");
}
QString AppLocalizationsRu::storiesHabitName() const {
    return QStringLiteral("Название привычки");
}
QString AppLocalizationsRu::storiesListLoading() const {
    return QStringLiteral("Загрузка... Проверьте интернет-соединение");
}
QString AppLocalizationsRu::storiesMakeHabit() const {
    return QStringLiteral("Создать привычку");
}
QString AppLocalizationsRu::storiesScreenHint() const {
    return QStringLiteral("В этом разделе находятся истории пользователей Top Work. Вы также "
                          "можете рассказать о своей привычке.");
}
QString AppLocalizationsRu::storiesSendStory() const {
    return QStringLiteral("Опубликовать");
}
QString AppLocalizationsRu::storiesStoryCreated() const {
    return QStringLiteral("История опубликована");
}
QString AppLocalizationsRu::storiesYourContact() const {
    return QStringLiteral("ВК, Telegram или что-то еще");
}
QString AppLocalizationsRu::storiesYourName() const {
    return QStringLiteral("Ваше имя");
}
QString AppLocalizationsRu::truncateStepsCountHint() const {
    return QStringLiteral("При уменьшении количества шагов часть прогресса может быть потеряна");
}
QString AppLocalizationsRu::version() const {
    return QStringLiteral("Версия");
}
QString AppLocalizationsRu::weekends() const {
    return QStringLiteral("выходным");
}
QString AppLocalizationsRu::workingDays() const {
    return QStringLiteral("будням");
}

QString AppLocalizationsRu::motivationIs(const QString& motivation) const {
    return QStringLiteral("Мотивация: ") + motivation;
}

QString AppLocalizationsRu::resetMessage(const QString& penalty) const {
    return QStringLiteral("Вы сбросили привычку, и Ваш штраф это ") + penalty +
           QStringLiteral(". Выполнение штрафа будет на Вашей совести.");
}

QString AppLocalizationsRu::pluralInDays(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("день"), QStringLiteral("дня"),
                                  QStringLiteral("дней"), QStringLiteral("дней")});
}

QString AppLocalizationsRu::pluralInWeeks(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("неделю"), QStringLiteral("недели"),
                                  QStringLiteral("недель"), QStringLiteral("недель")});
}

QString AppLocalizationsRu::pluralTimes(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("раз"), QStringLiteral("раза"),
                                  QStringLiteral("раз"), QStringLiteral("раз")});
}

QString AppLocalizationsRu::pluralInMonth(qint64 n) const {
    return Plural::countWithWord("ru", n,
                                 {QStringLiteral("месяц"), QStringLiteral("месяца"),
                                  QStringLiteral("месяцев"), QStringLiteral("месяцев")});
}
