<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 kopiert – mit Strg+Umschalt+V einfügen</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 kopiert – mit Strg+V einfügen</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Klicken, damit Zembril für Sie einfügt</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Klicken, um ein anderes Tastenkürzel zu wählen</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>Der Ordner ist schreibgeschützt; sie bleiben, bis Zembril beendet wird</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>Der Datenträger ist voll; sie bleiben, bis Zembril beendet wird</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Sie bleiben, bis Zembril beendet wird; das Protokoll nennt den Grund</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>Einstellungen und zuletzt verwendete Emojis können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Die Emoji-Auswahl öffnen oder, wenn sie offen ist, schließen. Startet Zembril, falls es nicht läuft.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Die Einstellungen öffnen. Startet Zembril, falls es nicht läuft.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Das laufende Zembril beenden.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Warnungen und Fehler auch im Terminal ausgeben (ins Protokoll gehen sie immer).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Eine Emoji-Auswahl in der Systemleiste. Ihr globales Tastenkürzel öffnet
sie über der Anwendung, in der Sie gerade schreiben; tippen Sie zum
Suchen, und die Eingabetaste fügt das Emoji dort ein.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings und --quit können nicht kombiniert werden.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Aufruf: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <source>Sway runs global shortcuts itself: add this line to your sway configuration, then reload it.</source>
        <translation>Sway führt globale Tastenkürzel selbst aus: Fügen Sie diese Zeile Ihrer Sway-Konfiguration hinzu und laden Sie sie dann neu.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Tastenkürzel-Zeile für Sway kopieren</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Diese Arbeitsumgebung führt globale Tastenkürzel selbst aus: Lassen Sie %1 in ihren Tastatureinstellungen diesen Befehl ausführen.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Befehl für das Tastenkürzel kopieren</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>Das Tastenkürzel wird den Tastenkürzeln von GNOME hinzugefügt.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril hat %1 zu den Tastenkürzeln von GNOME hinzugefügt (Einstellungen › Tastatur), wo es diesen Befehl ausführt.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Neues Tastenkürzel drücken …  (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Jede Anwendung braucht %1: Strg, Alt oder Super dazunehmen</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 ist ein Anwendungsbefehl: Alt oder Super dazunehmen</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 wird schon von einer anderen Anwendung verwendet</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Emoji-Auswahl öffnen</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Zembril-Hinweis</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Dieser X-Anzeige fehlt die Erweiterung XTEST, die Zembril zum Senden von Strg+V braucht. Schalten Sie sie in den Einstellungen des X-Servers ein; bis dahin werden ausgewählte Emojis kopiert.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril kann einfügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Alles bereit.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Fast geschafft: Zembril neu starten</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Zembril neu starten</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>Die Änderung wird beim nächsten Start von Zembril wirksam.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Noch nicht erlaubt</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Anleitung zum Erlauben anzeigen</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Einfügen erlauben …</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril läuft über XWayland und kann dort keine Tasten an andere Anwendungen senden, daher werden ausgewählte Emojis kopiert. Installieren Sie qt6-wayland und entfernen Sie QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Diese Arbeitsumgebung bietet Anwendungen keine virtuelle Tastatur, die Zembril zum Senden von Strg+V braucht, daher werden ausgewählte Emojis kopiert. Sway und andere wlroots-Arbeitsumgebungen bieten eine.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME sendet Strg+V für Zembril, sobald Sie die Fernsteuerung erlauben, wonach es einmal pro Sitzung fragt. Bis dahin werden ausgewählte Emojis kopiert.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Schritt 2 von 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Zembril das Einfügen erlauben</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril fügt ein, indem es Strg+V an die Anwendung sendet, die Sie gerade benutzt haben. Ihre Desktop-Sitzung muss das erlauben. Zembril liest und speichert nichts von dem, was Sie tippen.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Jetzt nicht</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Hautfarbe für %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Zum Suchen tippen …</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Hautfarbe wählen</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>Keine Ergebnisse gefunden</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Einfügen   Strg+C Kopieren</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>Die Emoji-Liste konnte nicht gelesen werden.
Eine Neuinstallation von Zembril stellt sie wieder her; das Protokoll nennt den Fehler.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Hautfarbe</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Standard-Hautfarbe</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Wird automatisch bei jedem Emoji angewendet, das Hautfarben unterstützt.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril fügt ein, indem es Strg+V an die Anwendung sendet, die Sie gerade benutzt haben; Ihre Desktop-Sitzung muss das erlauben. Sonst werden ausgewählte Emojis stattdessen kopiert.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Noch kein Tastenkürzel</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Wählen Sie eines mit „Tastenkürzel festlegen …“ im Menü von Zembril im Infobereich.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Diese Arbeitsumgebung kann den vorherigen Inhalt der Zwischenablage nach dem Einfügen nicht zurückgeben: Das Emoji bleibt darin.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Tastenkürzel drücken …</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Zum Festlegen hier klicken</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Num+%1</source>
        <translation>Num+%1</translation>
    </message>
</context>
<context>
    <name>SkinTone</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Mittelhell</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Mitteldunkel</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Zembril</source>
        <translation>Zembril</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Über Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Eine Emoji-Auswahl in der Systemleiste: Tastenkürzel drücken, einen Namen tippen, und das Emoji wird dort eingefügt, wo Sie gerade geschrieben haben.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Einfügen erlauben …</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Zembril öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Über Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Tastenkürzel ändern (%1) …</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Tastenkürzel festlegen …</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Willkommen bei Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Wählen Sie ein globales Tastenkürzel, mit dem Sie Zembril überall auf Ihrem Desktop öffnen.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Hunderte Emojis im Nu durchsuchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril läuft nicht.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>das laufende Zembril hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>ein anderes Zembril läuft, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Mehr dazu mit „zembril --help“.</translation>
    </message>
</context>
</TS>
