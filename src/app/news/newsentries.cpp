/*
 * Holds the news as data and turns it into what a screen can show. `makeEntries` builds the list
 * through small builders that fill in what a group of entries has in common; `allNewsEntries`
 * keeps it, and `shownNewsEntries` copies out, in the same order, the entries whose needed feature
 * the callbacks report as on. Entries hold raw parts: `richText` joins the pieces of an entry with
 * a link into HTML, and `pictureUrl` puts the resource folder before the file name. The kept list
 * is constant, while the feature flags are asked anew on each call.
 */
#include "newsentries.h"

#include "news/newscallbacks.h"
#include "shell/links.h"

namespace {

using Action = NewsEntry::Action;
using Needs = NewsEntry::Needs;

// `about`, `newHabit` and `backup` all go through this. Seven strings stand in a row, so two of
// them swapped still compile. What `argument` holds goes with `action`: a route such as "/about"
// for OpenRoute, an address from Links for LaunchUrl, and for NewHabit nothing or, in
// NewsItemReadingPeople, a phrase. With `needs` left out, the entry shows whatever the features
// are.
NewsEntry plain(QString kind, QString text, QString picture, QString icon, QString labelRu,
                QString labelEn, QString color, Action action, QString argument = {},
                Needs needs = Needs::Nothing) {
    NewsEntry entry;
    entry.kind = std::move(kind);
    entry.needs = needs;
    entry.text = std::move(text);
    entry.picture = std::move(picture);
    entry.icon = std::move(icon);
    entry.labelRu = std::move(labelRu);
    entry.labelEn = std::move(labelEn);
    entry.color = std::move(color);
    entry.action = action;
    entry.argument = std::move(argument);
    return entry;
}

// These entries share one button, an info icon that opens the "/about" route, and differ in kind,
// text, picture and colour. They need no feature, so `shownNewsEntries` never drops one.
NewsEntry about(QString kind, QString text, QString picture, QString color) {
    return plain(std::move(kind), std::move(text), std::move(picture), QStringLiteral("info"),
                 QStringLiteral("О приложении"), QStringLiteral("About"), std::move(color),
                 Action::OpenRoute, QStringLiteral("/about"));
}

// Passes no argument. NewsItemReadingPeople has the same action but calls `plain` itself, for an
// argument, icon and label of its own.
NewsEntry newHabit(QString kind, QString text, QString picture, QString color) {
    return plain(std::move(kind), std::move(text), std::move(picture), QStringLiteral("add"),
                 QStringLiteral("Новая привычка"), QStringLiteral("New habit"), std::move(color),
                 Action::NewHabit);
}

// The need is set here and not by the caller, so no entry made this way, and leading to
// "/dump_instruction", shows while the dump feature is off.
NewsEntry backup(QString kind, QString text, QString color) {
    return plain(std::move(kind), std::move(text), QStringLiteral("dump.gif"),
                 QStringLiteral("backup"), QStringLiteral("Резервная копия"),
                 QStringLiteral("Backup"), std::move(color), Action::OpenRoute,
                 QStringLiteral("/dump_instruction"), Needs::Dump);
}

// Turns an entry made by another builder into one with a link. The picture, button, colour, action
// and needs set there stay, so NewsItemDump is still hidden without the dump feature. The pieces
// are plain text, not HTML, since `richText` escapes them; it also adds the "P.S." between `lead`
// and `middle`, which is why the middles begin with a colon.
NewsEntry withLink(NewsEntry entry, QString lead, QString middle, QString linkText,
                   QString linkHref, QString tail) {
    // The pieces take the place of the text, so whatever the builder was given as text is dropped.
    entry.text.clear();
    entry.lead = std::move(lead);
    entry.middle = std::move(middle);
    entry.linkText = std::move(linkText);
    entry.linkHref = std::move(linkHref);
    entry.tail = std::move(tail);
    return entry;
}

// The order written here is the order `shownNewsEntries` answers in: nothing sorts the entries
// later, so a new one goes where it should appear. The news texts are in Russian only; just the
// button labels have a field for each language.
QList<NewsEntry> makeEntries() {
    // Made by hand because the builders all want a text and a button, and this entry sets only its
    // kind and the flag. It stands between NewsItemPeriodDows and NewsItemChangePeriod.
    NewsEntry authors;
    authors.kind = QStringLiteral("AuthorsWidget");
    authors.authors = true;

    // Goes in the place of `labelEn` in the calls to `plain`, not in that of an address: the
    // addresses to launch come from Links and go in `argument`.
    const QString url = QString();
    return {
        plain(QStringLiteral("NewsItemDesktopWindows"),
              QStringLiteral("Top Work теперь доступен на ПК Windows!"),
              QStringLiteral("windows.webp"), QStringLiteral("desktop_windows"),
              QStringLiteral("Открыть"), url, QStringLiteral("#1565C0"), Action::LaunchUrl,
              Links::windowsDownload, Needs::DesktopWindows),
        plain(QStringLiteral("NewsItemDesktopLinux"),
              QStringLiteral("А также Top Work доступен на ПК Linux!\n"
                             "Доступно для скачивания в Snap Store."),
              QStringLiteral("linux.webp"), QStringLiteral("computer"),
              QStringLiteral("Открыть Snap Store"), url, QStringLiteral("#E65100"),
              Action::LaunchUrl, Links::snapStore),
        backup(QStringLiteral("NewsItemDumpFile"),
               QStringLiteral("Теперь можно сохранять и восстанавливать резервную копию из файла."),
               QStringLiteral("#00695C")),
        about(QStringLiteral("NewsItemAppWidget"),
              QStringLiteral("По просьбам пользователей появился виджет для рабочего стола. "
                             "Чтобы отмечать привычки, не заходя в приложение."),
              QStringLiteral("app_widget.webp"), QStringLiteral("#6A1B9A")),
        plain(QStringLiteral("NewsItemStories"),
              QStringLiteral("В Top Work появились Истории. Теперь можно рассказать другим "
                             "пользователям о своих привычках!"),
              QStringLiteral("stories.png"), QStringLiteral("forum"), QStringLiteral("Истории"),
              QStringLiteral("Stories"), QStringLiteral("#AD1457"), Action::OpenRoute,
              QStringLiteral("/stories_list"), Needs::Stories),
        newHabit(QStringLiteral("NewsItemExpandHabits"),
                 QStringLiteral("Теперь можно сворачивать / разворачивать привычки для экономии "
                                "места. Отлично подойдёт тем, у кого большой список привычек."),
                 QStringLiteral("expand_habit.gif"), QStringLiteral("#2E7D32")),
        plain(QStringLiteral("NewsItemHabitStrips"),
              QStringLiteral("Обновился экран Статистики. Теперь полосы стали более наглядными и "
                             "отображают пропущенные и выполненные шаги."),
              QStringLiteral("habit_scrips.webp"), QStringLiteral("insert_chart"),
              QStringLiteral("Открыть статистику"), QStringLiteral("Open statistic"),
              QStringLiteral("#283593"), Action::OpenRoute, QStringLiteral("/statistic")),
        withLink(backup(QStringLiteral("NewsItemDump"), QString(), QStringLiteral("#4E342E")),
                 QStringLiteral("Теперь можно перенести все привычки и настройки на новое "
                                "устройсво.\n"),
                 QStringLiteral(": наш иллюстратор принимает заказы. Пишите "),
                 QStringLiteral("на e-mail"), QStringLiteral("mailto:") + Links::illustratorEmail,
                 QStringLiteral(". Примеры работ — это все иллюстрации в Top Work.")),
        newHabit(QStringLiteral("NewsItemHiddenMotivationalPhrase"),
                 QStringLiteral("Теперь можно сделать мотивирующую фразу скрытой и открывать её "
                                "постепенно в процессе формирования привычки. Спасибо "
                                "пользователю, который предложил эту идею в нашем канале!"),
                 QStringLiteral("hiden_motivational_phrase.webp"), QStringLiteral("#C62828")),
        newHabit(QStringLiteral("NewsItemFlexiblePeriodicity"),
                 QStringLiteral("Настройка периодичности привычек стала более гибкой. Теперь "
                                "можно создавать привычки с периодичностью \"Несколько раз в "
                                "неделю\" и не только."),
                 QStringLiteral("flexible_periodicity.gif"), QStringLiteral("#00838F")),
        newHabit(QStringLiteral("NewsItemMonochromeBackground"),
                 QStringLiteral("Если Вам не нравятся градиенты на фоне привычек, Вы можете "
                                "сделать фон привычки одноцветным."),
                 QStringLiteral("monochrome_background.webp"), QStringLiteral("#455A64")),
        newHabit(QStringLiteral("NewsItemStepsCount"),
                 QStringLiteral("Теперь Вы можете сами выбирать продолжительность формирования "
                                "привычки с помощью параметра \"Количество шагов\""),
                 QStringLiteral("steps_count.webp"), QStringLiteral("#558B2F")),
        about(QStringLiteral("NewsItemNotificationAction"),
              QStringLiteral("В напоминаниях появилась кнопка \"Отметить привычку\". Теперь можно "
                             "отмечать привычки, не заходя в приложение.\n\nP.S. отмечен будет "
                             "текущий шаг привычки -- если нажать на вчерашнее уведомление, то "
                             "привычка будет отмечена за сегодня."),
              QStringLiteral("notification_action.webp"), QStringLiteral("#EF6C00")),
        about(QStringLiteral("NewsItemChangeStartDate"),
              QStringLiteral("Теперь можно изменять дату начала привычки"),
              QStringLiteral("change_start_date.webp"), QStringLiteral("#0277BD")),
        withLink(plain(QStringLiteral("NewsItemReadingPeople"), QString(),
                       QStringLiteral("set_of_reading_people.webp"), QStringLiteral("menu_book"),
                       QStringLiteral("Создать привычку"), url, QStringLiteral("#8E24AA"),
                       Action::NewHabit, QStringLiteral("Читать книгу")),
                 QStringLiteral("Формируйте полезные привычки! Начните с чтения книг.\n"),
                 QStringLiteral(": больше классных изображений от нашего дизайнера "),
                 QStringLiteral("здесь"), Links::illustrations, QStringLiteral(".")),
        plain(QStringLiteral("NewsItemDenseHabits"),
              QStringLiteral("А еще, если Вам кажется, что привычки занимают слишком много места "
                             "на экране, включите настройку компактных привычек."),
              QStringLiteral("dense_habits.webp"), QStringLiteral("settings"),
              QStringLiteral("Настройки"), QStringLiteral("Settings"), QStringLiteral("#5D4037"),
              Action::OpenRoute, QStringLiteral("/settings")),
        about(QStringLiteral("NewsItemDisablingNotifications"),
              QStringLiteral("Если привычка была отмечена до наступления времени напоминания, то "
                             "напоминания показаны не будут"),
              QStringLiteral("disabling_notifications.webp"), QStringLiteral("#D84315")),
        newHabit(QStringLiteral("NewsItemPeriodDows"),
                 QStringLiteral("Наконец-то можно создавать привычки по дням недели!"),
                 QStringLiteral("period_dows.webp"), QStringLiteral("#00796B")),
        authors,
        about(QStringLiteral("NewsItemChangePeriod"),
              QStringLiteral("В новой версии появилась возможность изменять периодичность "
                             "привычки. Правда, при этом весь открытый прогресс будет сброшен.\n\n"
                             "А также теперь можно отменять редактирование и сброс привычек."),
              QStringLiteral("change_period.webp"), QStringLiteral("#303F9F")),
        about(QStringLiteral("NewsItemSkipDays"),
              QStringLiteral("По многочисленным просьбам теперь можно продолжать формирование "
                             "привычки после пропущенного дня. И даже отмечать привычку за "
                             "прошедшие дни, если Вы ее выполнили."),
              QStringLiteral("skip_days.webp"), QStringLiteral("#7B1FA2")),
        plain(QStringLiteral("NewsItemReordering"),
              QStringLiteral("Теперь можно менять порядок привычки!"),
              QStringLiteral("reordering.webp"), QStringLiteral("sort"),
              QStringLiteral("Сортировка"), QStringLiteral("Sorting"), QStringLiteral("#0097A7"),
              Action::OpenRoute, QStringLiteral("/reordering")),
        about(QStringLiteral("NewsItemPeriodicity"),
              QStringLiteral("По просьбам пользователей теперь можно создавать привычки с "
                             "периодичностью несколько раз в день и раз в несколько дней"),
              QStringLiteral("periodicity.webp"), QStringLiteral("#689F38")),
        about(QStringLiteral("NewsItemSeveralReminders"),
              QStringLiteral("А ещё можно создавать несколько напоминаний для каждой привычки"),
              QStringLiteral("reminders.webp"), QStringLiteral("#F57C00")),
        plain(QStringLiteral("NewsItemHalfYear"),
              QStringLiteral("Полгода назад (10 мая) вышла первая версия Top Work"),
              QStringLiteral("half_year.webp"), QStringLiteral("shop"),
              QStringLiteral("Google Play"), url, QStringLiteral("#388E3C"), Action::LaunchUrl,
              Links::storePage),
        plain(QStringLiteral("NewsItemPdfTracker"),
              QStringLiteral("Новинка! Появилась печатная версия трекера привычек от Top\u00A0Work!"),
              QStringLiteral("pdf_tracker.png"), QStringLiteral("picture_as_pdf"),
              QStringLiteral("Скачать PDF"), url, QStringLiteral("#D32F2F"), Action::LaunchUrl,
              Links::pdfTracker),
        about(QStringLiteral("NewsItemRainbowGradient"),
              QStringLiteral("Градиенты больше не ограничены двумя цветами"),
              QStringLiteral("rainbow_gradient.webp"), QStringLiteral("#C2185B")),
        plain(QStringLiteral("NewsItemColorScheme"),
              QStringLiteral("Теперь Вы можете выбирать цветовую тему приложения на свой вкус"),
              QStringLiteral("color_scheme.webp"), QStringLiteral("palette"),
              QStringLiteral("Настройки"), QStringLiteral("Settings"), QStringLiteral("#512DA8"),
              Action::OpenRoute, QStringLiteral("/settings")),
        about(QStringLiteral("NewsItemLetters21"),
              QStringLiteral("Теперь мотивирующая фраза может содержать 21 букву"),
              QStringLiteral("letters_21.webp"), QStringLiteral("#1976D2")),
        plain(QStringLiteral("NewsItemBetaTesting"),
              QStringLiteral("В Google Play доступна β-версия приложения, в которой новый "
                             "функционал появляется раньше, чем в общедоступной версии"),
              QStringLiteral("beta_testing.webp"), QStringLiteral("bug_report"),
              QStringLiteral("Получить beta-версию"), url, QStringLiteral("#616161"),
              Action::LaunchUrl, Links::betaTesting),
        plain(QStringLiteral("NewsItemDemoWebSite"),
              QStringLiteral("У нас появился демо-сайт. Некоторые функции там не работают, но "
                             "зато можно увидеть как выглядит приложение, не устанавливая его.\n"
                             "P.S.: работает только в Хроме"),
              QStringLiteral("demo_web_site.webp"), QStringLiteral("language"),
              QStringLiteral("Демо-сайт"), url, QStringLiteral("#00897B"), Action::LaunchUrl,
              Links::demoSite),
        plain(QStringLiteral("NewsItemFutureHabits"),
              QStringLiteral("Теперь Вы можете сохранять и откладывать привычки на будущее"),
              QStringLiteral("future_habits.webp"), QStringLiteral("schedule"),
              QStringLiteral("Планируемые привычки"), QStringLiteral("Planned habits"),
              QStringLiteral("#5E35B1"), Action::NewFutureHabit),
        plain(QStringLiteral("NewsItemTelegram"),
              QStringLiteral("У Top Work есть канал в Telegram: %1. Там мы первыми рассказываем о "
                             "новых версиях и отвечаем на вопросы.")
                  .arg(Links::telegramHandle),
              QStringLiteral("telegram.webp"), QStringLiteral("send"), QStringLiteral("Открыть"),
              url, QStringLiteral("#0288D1"), Action::LaunchUrl, Links::telegram),
        plain(QStringLiteral("NewsItemWebSite"),
              QStringLiteral("Представляем официальный сайт Top Work"),
              QStringLiteral("web_site.webp"), QStringLiteral("public"), QStringLiteral("Открыть"),
              url, QStringLiteral("#43A047"), Action::LaunchUrl, Links::webSite),
    };
}

// Decides over NewsItemDesktopWindows, NewsItemStories and the two entries made by `backup`.
// NewsItemDesktopLinux is given no need and so does not depend on the Windows flag.
bool allowed(NewsEntry::Needs needs, const NewsCallbacks& callbacks) {
    // Without a default label, a compiler that checks switches over enums can point out a Needs
    // value that has no case.
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::DesktopWindows:
        return callbacks.isDesktopWindowsFeatureOn();
    case Needs::Dump:
        return callbacks.isDumpFeatureOn();
    case Needs::Stories:
        return callbacks.isStoriesFeatureOn();
    }
    // Reached only by a value without a case above; its entry then stays hidden.
    return false;
}

} // namespace

// For NewsItemReadingPeople, the line break that closes the lead becomes a break tag, then come
// the bold "P.S.", the middle starting with ": ", the link on the word "здесь", and the full stop
// from `tail`.
QString NewsEntry::richText() const {
    // Without this, an entry that has no pieces would still give a lone "P.S." and a link around
    // nothing.
    if (!isRich())
        return {};
    // The lambda answers by value: `replace` gives a reference to the temporary that
    // `toHtmlEscaped` made, and plain return type deduction copies from it. A reference as the
    // return type would dangle.
    const auto styled = [](const QString& text) {
        // Escaping comes first: done after the replacement, it would turn the new break tags into
        // visible text.
        return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    // Both values go into one `arg` call, which fills the markers in a single pass, so that a
    // percent escape inside the address is not taken for a marker. The address is escaped too,
    // because a double quote in it would end the attribute.
    return styled(lead) + QStringLiteral("<b>P.S.</b>") + styled(middle) +
           QStringLiteral("<a href=\"%1\">%2</a>").arg(linkHref.toHtmlEscaped(), styled(linkText)) +
           styled(tail);
}

QString NewsEntry::pictureUrl() const {
    // An empty name stays empty: the prefix alone would name a folder, and the result would no
    // longer test as empty.
    return picture.isEmpty() ? QString() : QStringLiteral("qrc:/top_work_news/assets/") + picture;
}

// The list is built at the first call, not at program start; should several threads call at once,
// C++ has one build it while the others wait. The reference stays valid until the program's
// statics are destroyed.
const QList<NewsEntry>& allNewsEntries() {
    static const QList<NewsEntry> entries = makeEntries();
    return entries;
}

// The result is a list of its own, so a caller may change it without touching the kept one. It
// reflects the flags at the time of the call: after a feature is switched, the caller has to ask
// again. With all three features off, the four entries that need one are left out and the others
// keep their order.
QList<NewsEntry> shownNewsEntries(const NewsCallbacks& callbacks) {
    QList<NewsEntry> shown;
    for (const NewsEntry& entry : allNewsEntries())
        if (allowed(entry.needs, callbacks))
            shown.append(entry);
    return shown;
}
