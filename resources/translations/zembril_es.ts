<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 copiado: péguelo con Ctrl+Mayús+V</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 copiado: péguelo con Ctrl+V</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>Pulse para que Zembril pegue por usted</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>Pulse para elegir otro atajo</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>La carpeta es de solo lectura: se conservan hasta que Zembril se cierre</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>El disco está lleno: se conservan hasta que Zembril se cierre</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Se conservan hasta que Zembril se cierre; el registro indica el motivo</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>No se puede guardar la configuración ni los emojis recientes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>Abrir el selector, o cerrarlo si está abierto. Inicia Zembril si no se está ejecutando.</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>Abrir la configuración. Inicia Zembril si no se está ejecutando.</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>Cerrar el Zembril en ejecución.</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>Mostrar también las advertencias y los errores en la terminal (siempre van al registro).</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>Un selector de emojis en la bandeja del sistema. Su atajo global abre un
selector sobre la aplicación en la que está escribiendo; escriba para
buscar, e Intro pega allí el emoji.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle, --settings y --quit no se pueden combinar.</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>Uso: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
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
        <translation>Sway ejecuta él mismo los atajos globales: añada esta línea a su configuración de sway y vuelva a cargarla.</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Copiar la línea del atajo para Sway</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>Este escritorio ejecuta él mismo los atajos globales: en su configuración del teclado, haga que %1 ejecute esta orden.</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>Copiar la orden del atajo</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>El atajo se añade a los atajos de teclado de GNOME.</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril añadió %1 a los atajos de teclado de GNOME (Configuración › Teclado), donde ejecuta esta orden.</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>Pulse el nuevo atajo…  (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>Todas las aplicaciones usan %1: añada Ctrl, Alt o Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 es una orden de todas las aplicaciones: añada Alt o Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 ya lo usa otra aplicación</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>Abrir el selector de emojis</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Aviso de Zembril</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>Esta pantalla X no tiene la extensión XTEST, que Zembril necesita para enviar Ctrl+V. Actívela en la configuración del servidor X; mientras tanto, los emojis elegidos se copian.</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril puede pegar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>Todo listo.</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>Casi listo: reinicie Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Reiniciar Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>El cambio se aplicará la próxima vez que se inicie Zembril.</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>Aún no permitido</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>Ver cómo permitir pegar</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>Permitir pegar…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril se está ejecutando a través de XWayland, donde no puede enviar teclas a otras aplicaciones, así que los emojis elegidos se copian. Instale qt6-wayland y quite QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>Este escritorio no ofrece a las aplicaciones un teclado virtual, que Zembril necesita para enviar Ctrl+V, así que los emojis elegidos se copian. Sway y otros escritorios wlroots lo ofrecen.</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>GNOME envía Ctrl+V por Zembril en cuanto permita la interacción remota, algo que pregunta una vez por sesión. Hasta entonces, los emojis elegidos se copian.</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>Paso 2 de 2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Permitir que Zembril pegue</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril pega enviando Ctrl+V a la aplicación que estaba usando. Su sesión de escritorio tiene que permitirlo. Zembril no lee ni registra nada de lo que escribe.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>Tono de piel para %1</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>Escriba para buscar…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>Elija un tono de piel</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ Pegar   Ctrl+C Copiar</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>No se pudo leer la lista de emojis.
Reinstalar Zembril la restaura; el registro de Zembril indica qué falló.</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>Tono de piel</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Tono de piel predeterminado</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>Se aplica automáticamente a todos los emojis que lo admiten.</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril pega enviando Ctrl+V a la aplicación que estaba usando, y su sesión de escritorio tiene que permitirlo. Si no, los emojis elegidos se copian.</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>Aún no hay atajo</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>Elija uno con «Establecer atajo…» en el menú de Zembril de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>Este escritorio no puede devolver al portapapeles lo que tenía antes de pegar: el emoji se queda en él.</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>Pulse el atajo…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>Pulse para grabar un atajo</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>Claro medio</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>Oscuro medio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Acerca de Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Versión %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>Un selector de emojis en la bandeja del sistema: pulse el atajo, escriba un nombre y el emoji se pega donde estaba escribiendo.</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>Permitir pegar…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Abrir Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al abrir la sesión</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Acerca de Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>Cambiar atajo (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>Establecer atajo…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Bienvenido a Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>Elija un atajo global para abrir Zembril desde cualquier lugar de su escritorio.</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>Busque entre cientos de emojis al instante</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril no se está ejecutando.</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>el Zembril en ejecución no respondió.</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>otro Zembril se está ejecutando pero no respondió.</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>Pruebe «zembril --help» para obtener más información.</translation>
    </message>
</context>
</TS>
