#pragma once

// The plain texts of the message catalogue, one row per key:
//
//     TEXT(accessor, key, "English", "Russian")
//
// `accessor` is the C++ name of the text (a key that is a C++ keyword or alternative token takes a
// trailing underscore: `and_`, `delete_`); `key` is the name the interface binds to
// (`L10n.t.habitEdited`). The accessors, the key table, both language columns and the properties
// the interface reads are all expanded from these rows, so a new text is one new row; a row that
// lacks a column, or leaves a text empty, does not compile.
//
// A single macro rather than a file included once per use: moc expands it too (it generates the
// interface's properties) and reads each header only once.

// clang-format off
#define TOPWORK_CATALOGUE_TEXTS(TEXT) \
    TEXT(and_, and, "and", "и") \
    TEXT(application, application, "Application", "Приложение") \
    TEXT(cancel, cancel, "Cancel", "Отмена") \
    TEXT(changePeriodIsResetProgressHint, changePeriodIsResetProgressHint, \
        "If you change the periodicity, all open progress will be reset!", \
        "При изменении периодичности весь открытый прогресс будет сброшен!") \
    TEXT(changeStartDateIsResetProgressHint, changeStartDateIsResetProgressHint, \
        "If you change start date, all open progress will be reset!", \
        "При изменении даты начала весь открытый прогресс будет сброшен!") \
    TEXT(closeWithoutSaving, closeWithoutSaving, "Close without saving", "Закрыть без сохранения") \
    TEXT(continueWord, continueWord, "Continue", "Продолжить") \
    TEXT(delete_, delete, "Delete", "Удалить") \
    TEXT(deleteHabitTitle, deleteHabitTitle, "Delete habit?", "Удалить привычку?") \
    TEXT(designer, designer, "Designer", "Дизайнер") \
    TEXT(designerName, designerName, "Top Work design team", "Дизайн-команда Top Work") \
    TEXT(developer, developer, "Developer", "Разработчик") \
    TEXT(developerName, developerName, "Top Work team", "Команда Top Work") \
    TEXT(discardChangesMessage, discardChangesMessage, \
        "Changes will not be saved", \
        "Изменения не будут сохранены") \
    TEXT(download, download, "Download", "Скачать") \
    TEXT(dump, dump, "Backup", "Резервная копия") \
    TEXT(dumpInstruction, dumpInstruction, "Instruction", "Инструкция") \
    TEXT(dumpRestore, dumpRestore, "Restore", "Восстановить") \
    TEXT(dumpRestoreError, dumpRestoreError, \
        "Error restoring backup", \
        "Ошибка при восстановлении резервной копии") \
    TEXT(dumpRestoreMessage, dumpRestoreMessage, \
        "The backup is ready for recovery. When restoring, all habits and settings that are " \
        "currently on this device will be deleted.", \
        "Резервная копия готова к восстановлению. При восстановлении все имеющиеся сейчас на " \
        "этом устройстве привычки и настройки будут удалены.") \
    TEXT(dumpRestoreSuccess, dumpRestoreSuccess, \
        "Backup restored successfully", \
        "Резервная копия успешно восстановлена") \
    TEXT(dumpRestoreTitle, dumpRestoreTitle, "Backup recovery", "Восстановление резервной копии") \
    TEXT(dumpRestoreVersionsConflict, dumpRestoreVersionsConflict, \
        "Incompatible backup version", \
        "Несовместимая версия резервной копии") \
    TEXT(dumpSave, dumpSave, "Save", "Сохранить") \
    TEXT(editHabit, editHabit, "Edit habit", "Редактирование привычки") \
    TEXT(everyWeekOn, everyWeekOn, "Every week on ", "Каждую неделю по ") \
    TEXT(futureHabitDeleted, futureHabitDeleted, \
        "Planned habit deleted", \
        "Планируемая привычка удалена") \
    TEXT(futureHabitsListIsEmpty, futureHabitsListIsEmpty, \
        "Your planned habits will appear here", \
        "Тут появятся Ваши планируемые привычки") \
    TEXT(gradient, gradient, "Background", "Фон") \
    TEXT(habit, habit, "Habit", "Привычка") \
    TEXT(habitArchived, habitArchived, "Habit archived", "Привычка архивирована") \
    TEXT(habitEdited, habitEdited, "Habit edited", "Привычка изменена") \
    TEXT(habitExample, habitExample, "e.g., brushing teeth", "например, чистить зубы") \
    TEXT(habitReset, habitReset, "Habit reset", "Привычка сброшена") \
    TEXT(habitUnarchived, habitUnarchived, "Habit unarchived", "Привычка разархивирована") \
    TEXT(hiddenMotivationalPhrase, hiddenMotivationalPhrase, \
        "Hidden motivational phrase", \
        "Скрытая мотивирующая фраза") \
    TEXT(letters, letters, "Motivating phrase", "Мотивирующая фраза") \
    TEXT(motivation, motivation, "Motivation", "Мотивация") \
    TEXT(motivationExample, motivationExample, \
        "e.g., buy yourself a cake", \
        "например, купить себе торт") \
    TEXT(newHabit, newHabit, "New habit", "Новая привычка") \
    TEXT(onAndroid, onAndroid, "On Android", "Для Android") \
    TEXT(onAndroidText, onAndroidText, "Get it on Google Play", "Доступно в Google Play") \
    TEXT(onLinux, onLinux, "On Linux", "Для Linux") \
    TEXT(onLinuxText, onLinuxText, "Get from Snap Store", "Загрузите из Snap Store") \
    TEXT(onWeb, onWeb, "On Web", "Для Web") \
    TEXT(onWindows, onWindows, "On Windows", "Для Windows") \
    TEXT(pdfTracker, pdfTracker, \
        "Printed version of Top Work Tracker", \
        "Печатная версия трекера от Top Work") \
    TEXT(penalty, penalty, "Penalty", "Штраф") \
    TEXT(penaltyExample, penaltyExample, "e.g., run several kms", "например, устроить пробежку") \
    TEXT(periodicity, periodicity, "Periodicity", "Периодичность") \
    TEXT(periodNothing, periodNothing, "Without period", "Без периода") \
    TEXT(planForFuture, planForFuture, "Plan for future", "Отложить на будущее") \
    TEXT(reset, reset, "Reset", "Сбросить") \
    TEXT(resetOk, resetOk, "Do penalty", "Выполнить штраф") \
    TEXT(resetProgressContent, resetProgressContent, \
        "All open habit's progress will be reset!", \
        "Весь открытый прогресс привычки будет сброшен!") \
    TEXT(resetTitle, resetTitle, "Reset habit", "Сброс привычки") \
    TEXT(save, save, "Save", "Сохранить") \
    TEXT(saveChangesMessage, saveChangesMessage, "Save changes?", "Сохранить изменения?") \
    TEXT(startDate, startDate, "Start date", "Дата начала") \
    TEXT(storiesAnonymousUser, storiesAnonymousUser, "Anonymous user", "Анонимный пользователь") \
    TEXT(storiesComment, storiesComment, "Comment", "Комментарий") \
    TEXT(storiesCreateStory, storiesCreateStory, \
        "Tell about your habit", \
        "Рассказать о своей привычке") \
    TEXT(storiesCreateStoryDescription, storiesCreateStoryDescription, \
        "Your story will be visible to all Top Work users.\nThe only required field is habit " \
        "itself, all other fields are optional.\nYou can select a habit from your habits " \
        "list.", \
        "Ваша история будет видна всем пользователям Top Work.\nЕдинственное обязательное " \
        "поле — Название привычки, все остальное — по желанию.\nВы можете выбрать привычку " \
        "из списка Ваших привычек.") \
    TEXT(storiesFillHabitName, storiesFillHabitName, \
        "Enter name of the habit", \
        "Укажите название привычки") \
    TEXT(storiesHabitMotivation, storiesHabitMotivation, "Your motivation", "Ваша мотивация") \
    TEXT(storiesHabitName, storiesHabitName, "Habit", "Название привычки") \
    TEXT(storiesListLoading, storiesListLoading, \
        "Loading... Check internet connection", \
        "Загрузка... Проверьте интернет-соединение") \
    TEXT(storiesMakeHabit, storiesMakeHabit, "Create habit", "Создать привычку") \
    TEXT(storiesScreenHint, storiesScreenHint, \
        "This section contains stories from Top Work users. You can also tell about your habit.", \
        "В этом разделе находятся истории пользователей Top Work. Вы также можете рассказать " \
        "о своей привычке.") \
    TEXT(storiesSendStory, storiesSendStory, "Publish", "Опубликовать") \
    TEXT(storiesStoryCreated, storiesStoryCreated, "Story published", "История опубликована") \
    TEXT(storiesYourContact, storiesYourContact, \
        "VK, Telegram, etc.", \
        "ВК, Telegram или что-то еще") \
    TEXT(storiesYourName, storiesYourName, "Your name", "Ваше имя") \
    TEXT(truncateStepsCountHint, truncateStepsCountHint, \
        "By reducing the number of steps, part of the progress may be lost", \
        "При уменьшении количества шагов часть прогресса может быть потеряна") \
    TEXT(version, version, "Version", "Версия") \
    TEXT(weekends, weekends, "weekends", "выходным") \
    TEXT(workingDays, workingDays, "working days", "будням")
// clang-format on
