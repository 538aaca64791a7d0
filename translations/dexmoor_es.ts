<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Choose an address book</source>
        <translation>Elija una libreta de direcciones</translation>
    </message>
    <message>
        <source>&amp;Address books on the server:</source>
        <translation>&amp;Libretas de direcciones del servidor:</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <extracomment>A button (a verb): links the slot to the chosen address book.</extracomment>
        <translation>&amp;Vincular</translation>
    </message>
</context>
<context>
    <name>AutoSync</name>
    <message>
        <source>a sync waits for you: choose Sync now in this button&apos;s menu</source>
        <translation>hay una sincronización pendiente de su decisión: elija «Sincronizar ahora» en el menú de este botón</translation>
    </message>
    <message>
        <source>its record of the last sync could not be read whole; Sync now says what and writes it anew</source>
        <translation>su registro de la última sincronización no se ha podido leer entero; «Sincronizar ahora» indica qué falta y lo vuelve a escribir</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3).</source>
        <translation>No se ha sincronizado %1: su archivo %2 no se ha podido leer hasta el final (línea %3).</translation>
    </message>
    <message>
        <source>%1 could not sync with %2 by itself: no password for it is stored. Sync now asks for it.</source>
        <translation>%1 no ha podido sincronizarse por sí sola con %2: no hay ninguna contraseña guardada. «Sincronizar ahora» se la pedirá.</translation>
    </message>
    <message>
        <source>The sync of %1 with %2 was not kept here: the slot changed meanwhile. The next sync compares both sides again.</source>
        <translation>La sincronización de %1 con %2 no se ha conservado aquí: la agenda ha cambiado entretanto. La próxima sincronización volverá a comparar ambos lados.</translation>
    </message>
    <message>
        <source>Waiting for the sync of %1 with %2 to end...</source>
        <translation>Esperando a que termine la sincronización de %1 con %2...</translation>
    </message>
    <message>
        <source>It is tried again at the next occasion.</source>
        <translation>Se volverá a intentar en la próxima ocasión.</translation>
    </message>
    <message>
        <source>%1 has a sync with %2 waiting for you: click here to see it.</source>
        <translation>%1 tiene una sincronización con %2 pendiente de su decisión: pulse aquí para verla.</translation>
    </message>
    <message>
        <source>Could not change how %1 syncs</source>
        <translation>No se ha podido cambiar cómo se sincroniza %1</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>No se ha podido sincronizar %1</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>No se ha podido sincronizar %1 con %2</translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>the server did not accept the user name or password</source>
        <translation>el servidor no ha aceptado el nombre de usuario o la contraseña</translation>
    </message>
    <message>
        <source>the server does not allow this for this user</source>
        <translation>el servidor no permite esta operación a este usuario</translation>
    </message>
    <message>
        <source>there is no such address book on the server</source>
        <translation>esa libreta de direcciones no existe en el servidor</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor ha respondido %1 %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2: %3</source>
        <extracomment>%1 and %2 are the status and its phrase (&quot;404 Not Found&quot;), %3 what the server said besides</extracomment>
        <translation>el servidor ha respondido %1 %2: %3</translation>
    </message>
    <message>
        <source>the server does not offer CardDAV at this address</source>
        <translation>el servidor no ofrece CardDAV en esta dirección</translation>
    </message>
    <message>
        <source>the server names no address books for this user</source>
        <translation>el servidor no indica ninguna libreta de direcciones para este usuario</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2)</source>
        <translation>el servidor no ha aceptado la tarjeta (%1 %2)</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2): %3</source>
        <translation>el servidor no ha aceptado la tarjeta (%1 %2): %3</translation>
    </message>
</context>
<context>
    <name>CardMapping</name>
    <message>
        <source>photos</source>
        <translation>fotos</translation>
    </message>
    <message>
        <source>birthdays and anniversaries</source>
        <translation>cumpleaños y aniversarios</translation>
    </message>
    <message>
        <source>extra numbers</source>
        <translation>números adicionales</translation>
    </message>
    <message>
        <source>extra e-mail and web addresses</source>
        <translation>direcciones de correo electrónico y web adicionales</translation>
    </message>
    <message>
        <source>extra addresses</source>
        <translation>direcciones adicionales</translation>
    </message>
    <message>
        <source>longer notes</source>
        <translation>notas más largas</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>departamentos</translation>
    </message>
    <message>
        <source>job titles</source>
        <translation>cargos</translation>
    </message>
    <message>
        <source>nicknames</source>
        <translation>apodos</translation>
    </message>
    <message>
        <source>groups</source>
        <extracomment>the groups a contact belongs to (&quot;Family&quot;, &quot;Work&quot;), one of the kinds of data an import keeps beside the fields</extracomment>
        <translation>grupos</translation>
    </message>
    <message>
        <source>chat addresses</source>
        <translation>direcciones de chat</translation>
    </message>
    <message>
        <source>other details</source>
        <translation>otros datos</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>columna «%1»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Dexmoor cannot start: no display was found (DISPLAY is not set).</source>
        <translation>Dexmoor no puede iniciarse: no se ha encontrado ninguna pantalla (DISPLAY no está definida).</translation>
    </message>
    <message>
        <source>Dexmoor cannot start: the display &quot;%1&quot; cannot be reached.</source>
        <translation>Dexmoor no puede iniciarse: no se puede acceder a la pantalla «%1».</translation>
    </message>
    <message>
        <source>Export the slot&apos;s contacts to the file that follows: CSV for a name ending in .csv, else vCard; - for the standard output.</source>
        <translation>Exporta los contactos de la agenda al archivo indicado a continuación: CSV si el nombre termina en .csv y, si no, vCard; - para la salida estándar.</translation>
    </message>
    <message>
        <source>Import the contacts of the file that follows into the slot: new contacts and completions, as the import preview would.</source>
        <translation>Importa en la agenda los contactos del archivo indicado a continuación: contactos nuevos y datos que completan los existentes, igual que la vista previa de la importación.</translation>
    </message>
    <message>
        <source>Sync a linked slot with its address book.</source>
        <translation>Sincroniza una agenda vinculada con su libreta de direcciones.</translation>
    </message>
    <message>
        <source>Sync every linked slot that has no password, asking nothing.</source>
        <translation>Sincroniza todas las agendas vinculadas que no tienen contraseña, sin preguntar nada.</translation>
    </message>
    <message>
        <source>List the names of the slot&apos;s contacts.</source>
        <translation>Muestra los nombres de los contactos de la agenda.</translation>
    </message>
    <message>
        <source>Find e-mail addresses by name or address in every slot without a password, as mail programs ask.</source>
        <translation>Busca direcciones de correo electrónico por nombre o por dirección en todas las agendas sin contraseña, como lo piden los programas de correo.</translation>
    </message>
    <message>
        <source>Try &quot;dexmoor --help&quot;.</source>
        <translation>Pruebe «dexmoor --help».</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>indique una sola orden cada vez</translation>
    </message>
    <message>
        <source>name one file after the slot</source>
        <translation>indique un solo archivo después de la agenda</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--dry-run goes with --import</source>
        <translation>--dry-run solo se usa con --import</translation>
    </message>
    <message>
        <source>--format goes with --query</source>
        <translation>--format solo se usa con --query</translation>
    </message>
    <message>
        <source>--format is mutt or plain, not &quot;%1&quot;</source>
        <translation>--format debe ser mutt o plain, no «%1»</translation>
    </message>
    <message>
        <source>A small address book of six contact lists.</source>
        <translation>Una pequeña libreta de direcciones con seis agendas de contactos.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>With --import: print the plan only.</source>
        <translation>Con --import: solo muestra lo que se haría.</translation>
    </message>
    <message>
        <source>With --query: mutt (a first line, then the addresses) or plain (the addresses alone).</source>
        <translation>Con --query: mutt (una primera línea y después las direcciones) o plain (solo las direcciones).</translation>
    </message>
    <message>
        <source>Files of contacts (vCard, CSV or another slot&apos;s .CON) to import into the open slot, each through the import preview; a running Dexmoor takes them. With --export or --import: the one file of the command.</source>
        <translation>Archivos de contactos (vCard, CSV o el .CON de otra agenda) que importar en la agenda abierta, cada uno a través de la vista previa de la importación; si Dexmoor ya está en marcha, los recibe él. Con --export o --import: el único archivo de la orden.</translation>
    </message>
    <message>
        <source>--dry-run and --format go with a command</source>
        <translation>--dry-run y --format solo se usan con una orden</translation>
    </message>
    <message>
        <source>Usage: dexmoor [options] [file...]</source>
        <extracomment>the program&apos;s name and its options stay as they are typed</extracomment>
        <translation>Uso: dexmoor [opciones] [archivo...]</translation>
    </message>
    <message>
        <source>slot</source>
        <extracomment>what --help calls an option&apos;s value, as in &quot;--export &lt;slot&gt;&quot;</extracomment>
        <translation>agenda</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>[file...]</source>
        <extracomment>as in the usage line</extracomment>
        <translation>[archivo...]</translation>
    </message>
</context>
<context>
    <name>CommandRequests</name>
    <message>
        <source>The running Dexmoor does not know this command.</source>
        <translation>El Dexmoor que está en marcha no conoce esta orden.</translation>
    </message>
    <message>
        <source>The running Dexmoor does not open files sent to it yet.</source>
        <translation>El Dexmoor que está en marcha todavía no abre los archivos que se le envían.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>dexmoor: its password library failed to start.</source>
        <translation>dexmoor: no se ha podido iniciar su biblioteca de contraseñas.</translation>
    </message>
    <message>
        <source>A Dexmoor command is changing the contact files right now.</source>
        <translation>Una orden de Dexmoor está modificando los archivos de contactos en este momento.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files but does not answer; nothing was changed.</source>
        <translation>Otro Dexmoor tiene abiertos los archivos de contactos pero no responde; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 is needed: it is asked at a terminal, and there is none here. Nothing was done.</source>
        <translation>Se necesita lo siguiente: %1. Se pide en un terminal, y aquí no hay ninguno. No se ha hecho nada.</translation>
    </message>
    <message>
        <source>No password was given; nothing was done.</source>
        <translation>No se ha indicado ninguna contraseña; no se ha hecho nada.</translation>
    </message>
</context>
<context>
    <name>ContactBook</name>
    <message>
        <source>Slot %1</source>
        <extracomment>one of the six contact lists, called by its number</extracomment>
        <translation>Agenda %1</translation>
    </message>
</context>
<context>
    <name>ContactFile</name>
    <message>
        <source>line %1 could not be read: %2</source>
        <translation>no se ha podido leer la línea %1: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file ends after line 1, before the first record</source>
        <translation>el archivo termina después de la línea 1, antes del primer registro</translation>
    </message>
    <message>
        <source>the file ends after line %1, after record %2 of %3</source>
        <translation>el archivo termina después de la línea %1, tras el registro %2 de %3</translation>
    </message>
    <message>
        <source>the file ends after line %1, inside record %2</source>
        <translation>el archivo termina después de la línea %1, en mitad del registro %2</translation>
    </message>
    <message>
        <source>line %1 has no line end: the file was cut short</source>
        <translation>la línea %1 no tiene fin de línea: el archivo está cortado</translation>
    </message>
    <message>
        <source>line %1 holds a byte that no stored text contains</source>
        <translation>la línea %1 contiene un byte que ningún texto guardado contiene</translation>
    </message>
    <message>
        <source>the file goes on after line %1, the last line of a contact file</source>
        <translation>el archivo continúa después de la línea %1, la última de un archivo de contactos</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>the password cannot be stored</source>
        <translation>no se puede guardar la contraseña</translation>
    </message>
    <message>
        <source>a value cannot be stored</source>
        <translation>un valor no se puede guardar</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>Add a &amp;phone, e-mail or birthday</source>
        <translation>Añadir &amp;teléfono, correo electrónico o cumpleaños</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Deshacer %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Shift+Z</source>
        <translation>&amp;Rehacer %1	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Rehacer	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importación</translation>
    </message>
    <message>
        <source>import of %1</source>
        <translation>importación de %1</translation>
    </message>
    <message>
        <source>Export contacts as vCard &amp;4.0...</source>
        <translation>Exportar contactos como vCard &amp;4.0...</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Archivos vCard (*.vcf)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Google Contacts...</source>
        <translation>Exportar contactos como CSV para &amp;Google Contactos...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Outlook...</source>
        <translation>Exportar contactos como CSV para &amp;Outlook...</translation>
    </message>
    <message>
        <source>Nothing was imported from %1: the password of %2 was not given.</source>
        <translation>No se ha importado nada de %1: no se ha indicado la contraseña de %2.</translation>
    </message>
    <message>
        <source>rename of %1 to %2</source>
        <translation>cambio de nombre de %1 a %2</translation>
    </message>
    <message>
        <source>update of %1</source>
        <translation>actualización de %1</translation>
    </message>
    <message>
        <source>adding of %1</source>
        <translation>adición de %1</translation>
    </message>
    <message>
        <source>delete of %1</source>
        <translation>eliminación de %1</translation>
    </message>
    <message>
        <source>Empty the boxes for a new contact (Ctrl+N)</source>
        <translation>Vaciar los campos para un contacto nuevo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Store the boxes as a contact (Alt+U)</source>
        <translation>Guardar los campos como contacto (Alt+A)</translation>
    </message>
    <message>
        <source>Delete the contact (Delete in the name list)</source>
        <translation>Eliminar el contacto (Supr en la lista de nombres)</translation>
    </message>
    <message>
        <source>Search the open slot (Ctrl+F)</source>
        <translation>Buscar en la agenda abierta (Ctrl+F)</translation>
    </message>
    <message>
        <source>About Dexmoor (F1)</source>
        <translation>Acerca de Dexmoor (F1)</translation>
    </message>
    <message>
        <source>Set the slot&apos;s password (Alt+P)</source>
        <translation>Establecer la contraseña de la agenda (Alt+C)</translation>
    </message>
    <message>
        <source>Import contacts from a file (Alt+I)</source>
        <translation>Importar contactos de un archivo (Alt+I)</translation>
    </message>
    <message>
        <source>Save the open slot (Ctrl+S)</source>
        <translation>Guardar la agenda abierta (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save and exit (Ctrl+Q)</source>
        <translation>Guardar y salir (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <extracomment>The caption over the list of names: the contacts of the open slot.</extracomment>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>The boxes are locked against typing (a check box, not a state of the file).</extracomment>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>A button: empties the boxes for a new contact.</extracomment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <extracomment>A button (a verb): stores the boxes as the contact.</extracomment>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button (a verb): deletes the contact.</extracomment>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <extracomment>A button: sets the slot&apos;s password.</extracomment>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A button: saves and ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Nombre de la agenda</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts</source>
        <translation>
            <numerusform>%n contacto</numerusform>
            <numerusform>%n contactos</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Click the slot button to try again.</source>
        <translation>Contraseña incorrecta. Pulse el botón de la agenda para volver a intentarlo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>slot state</comment>
        <extracomment>Said of the slot button whose slot is open now (an adjective, not the command).</extracomment>
        <translation>abierta</translation>
    </message>
    <message>
        <source>Store the changes to this contact?</source>
        <translation>¿Guardar los cambios de este contacto?</translation>
    </message>
    <message>
        <source>Store the changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Dexmoor (%1)</source>
        <extracomment>The main window&apos;s title: the program and the open slot.</extracomment>
        <translation>Dexmoor (%1)</translation>
    </message>
    <message>
        <source>Enter the password for %1</source>
        <translation>Introduzca la contraseña de %1</translation>
    </message>
    <message>
        <source>the file is there but cannot be opened (%1), so it is not written over</source>
        <translation>el archivo existe pero no se puede abrir (%1), así que no se sobrescribe</translation>
    </message>
    <message>
        <source>Could not save %1 to %2: %3. Nothing on disk was changed.</source>
        <translation>No se ha podido guardar %1 en %2: %3. No se ha cambiado nada en el disco.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>You are not authorized to import contacts<byte value="xd"/>into this file.</source>
        <translation>No tiene autorización para importar contactos<byte value="xd"/>en este archivo.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.CON *.con);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;Dexmoor contact files (*.CON *.con);;All files (*)</source>
        <translation>Contactos (*.vcf *.vcard *.csv *.CON *.con);;Archivos vCard (*.vcf *.vcard);;Archivos CSV (*.csv);;Archivos de contactos de Dexmoor (*.CON *.con);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 no contiene ningún contacto que importar.</translation>
    </message>
    <message>
        <source>Enter the password of %1</source>
        <translation>Introduzca la contraseña de %1</translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Esa no es la contraseña de %1. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Leyendo los contactos...</translation>
    </message>
    <message>
        <source>Export contacts as &amp;vCard...</source>
        <translation>Exportar contactos como &amp;vCard...</translation>
    </message>
    <message>
        <source>Export contacts as &amp;CSV...</source>
        <translation>Exportar contactos como &amp;CSV...</translation>
    </message>
    <message>
        <source>You are not authorized to export the<byte value="xd"/>contacts of this file.</source>
        <translation>No tiene autorización para exportar<byte value="xd"/>los contactos de este archivo.</translation>
    </message>
    <message>
        <source>The slot holds no contacts to export.</source>
        <translation>La agenda no contiene ningún contacto que exportar.</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>No se ha podido exportar a %1: %2. No se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts to %1.</source>
        <translation>
            <numerusform>Se ha exportado %n contacto a %1.</numerusform>
            <numerusform>Se han exportado %n contactos a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Update </source>
        <translation> Escriba el nombre del contacto que desea actualizar </translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and puts these details into the contact %2 that exists.</source>
        <translation>¿Cambiar el nombre de %1 a %2? «No» conserva %1 y pone estos datos en el contacto %2, que ya existe.</translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and adds %2 as a new contact.</source>
        <translation>¿Cambiar el nombre de %1 a %2? «No» conserva %1 y añade %2 como contacto nuevo.</translation>
    </message>
    <message>
        <source>A contact named %1 exists. Replace its details with these?</source>
        <translation>Ya existe un contacto llamado %1. ¿Sustituir sus datos por estos?</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts, as many as a slot can. Delete one to make room for &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 contiene %n contacto, el máximo que cabe en una agenda. Elimine uno para dejar sitio a «%2».</numerusform>
            <numerusform>%1 contiene %n contactos, el máximo que cabe en una agenda. Elimine uno para dejar sitio a «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Delete </source>
        <translation> Escriba el nombre del contacto que desea eliminar </translation>
    </message>
    <message>
        <source>Delete %1? The changes typed into the boxes are dropped.</source>
        <translation>¿Eliminar %1? Se descartarán los cambios escritos en los campos.</translation>
    </message>
    <message>
        <source>No contact is named %1. Empty the boxes? The changes typed into them are dropped.</source>
        <translation>No hay ningún contacto llamado %1. ¿Vaciar los campos? Se descartarán los cambios escritos en ellos.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold a line break.</source>
        <translation>No se ha cambiado el nombre de la agenda: un nombre no puede contener saltos de línea.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold these characters: %1</source>
        <translation>No se ha cambiado el nombre de la agenda: un nombre no puede contener estos caracteres: %1</translation>
    </message>
    <message>
        <source>%1 listing saved as %2.Con</source>
        <extracomment>%1 is the slot&apos;s name, %2 its file&apos;s name without the extension (&quot;.Con&quot; is not translated).</extracomment>
        <translation>Lista de %1 guardada como %2.Con</translation>
    </message>
    <message>
        <source>You are not authorized to change the<byte value="xd"/>password on this file.</source>
        <translation>No tiene autorización para cambiar<byte value="xd"/>la contraseña de este archivo.</translation>
    </message>
    <message>
        <source>The password could not be set: there was not enough memory. The old password stays.</source>
        <translation>No se ha podido establecer la contraseña: no había memoria suficiente. Se mantiene la contraseña anterior.</translation>
    </message>
    <message>
        <source>Enter new password for %1<byte value="xd"/>(or press ENTER for no password)</source>
        <translation>Introduzca la nueva contraseña de %1<byte value="xd"/>(o pulse INTRO para no usar contraseña)</translation>
    </message>
    <message>
        <source>Enter the new password for %1 again</source>
        <translation>Vuelva a introducir la nueva contraseña de %1</translation>
    </message>
    <message>
        <source>The two passwords differ. The password was not changed.</source>
        <translation>Las dos contraseñas no coinciden. No se ha cambiado la contraseña.</translation>
    </message>
    <message>
        <source>Dexmoor %1<byte value="xd"/>A small address book of six contact lists.<byte value="xd"/><byte value="xd"/>The contact files are kept in<byte value="xd"/>%2</source>
        <extracomment>The About message: %1 is the program&apos;s version, %2 the folder of the contact files.</extracomment>
        <translation>Dexmoor %1<byte value="xd"/>Una pequeña libreta de direcciones con seis agendas de contactos.<byte value="xd"/><byte value="xd"/>Los archivos de contactos se guardan en<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pr&amp;int...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como &amp;PDF...</translation>
    </message>
    <message>
        <source>You are not authorized to print the<byte value="xd"/>contacts of this file.</source>
        <translation>No tiene autorización para imprimir<byte value="xd"/>los contactos de este archivo.</translation>
    </message>
    <message>
        <source>The list holds no contacts to print.</source>
        <translation>La lista no contiene ningún contacto que imprimir.</translation>
    </message>
    <message>
        <source>Could not print %1: %2.</source>
        <translation>No se ha podido imprimir %1: %2.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>Exported the pages of %n contacts to %1.</source>
        <translation>
            <numerusform>Se han exportado a %1 las páginas de %n contacto.</numerusform>
            <numerusform>Se han exportado a %1 las páginas de %n contactos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>una celda entre comillas no se cierra nunca</translation>
    </message>
    <message>
        <source>it holds no header line</source>
        <translation>no contiene ninguna línea de encabezado</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>no se ha podido leer el archivo dañado para guardar una copia (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1 (%2)</source>
        <translation>no se ha podido conservar el archivo dañado como %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DavTransport</name>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds that may have a fraction (&quot;1.5&quot;)</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>the server closed the connection before its answer was complete</source>
        <translation>el servidor ha cerrado la conexión antes de completar su respuesta</translation>
    </message>
    <message>
        <source>the server closed the connection without answering</source>
        <translation>el servidor ha cerrado la conexión sin responder</translation>
    </message>
    <message>
        <source>the server could not be reached (%1)</source>
        <translation>no se ha podido contactar con el servidor (%1)</translation>
    </message>
    <message>
        <source>the server sent nothing for %1</source>
        <translation>el servidor no ha enviado nada durante %1</translation>
    </message>
    <message>
        <source>the connection failed (%1)</source>
        <translation>ha fallado la conexión (%1)</translation>
    </message>
    <message>
        <source>this is not a server address</source>
        <translation>esta no es la dirección de un servidor</translation>
    </message>
    <message>
        <source>plain http is accepted only for this computer itself; use an https address</source>
        <translation>http sin cifrar solo se acepta para este mismo equipo; use una dirección https</translation>
    </message>
    <message>
        <source>only https addresses are accepted</source>
        <translation>solo se aceptan direcciones https</translation>
    </message>
    <message>
        <source>the sync was cancelled</source>
        <translation>se ha cancelado la sincronización</translation>
    </message>
    <message>
        <source>the server sent Dexmoor on to another host (%1), which was refused</source>
        <translation>el servidor ha redirigido Dexmoor a otro equipo (%1), y se ha rechazado</translation>
    </message>
    <message>
        <source>the server did not complete its answer within %1</source>
        <translation>el servidor no ha completado su respuesta en %1</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1, more than Dexmoor reads</source>
        <translation>la respuesta del servidor ocupa más de %1, más de lo que Dexmoor lee</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>la respuesta del servidor es demasiado grande</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused (%1)</source>
        <translation>se ha rechazado el certificado del servidor (%1)</translation>
    </message>
    <message>
        <source>the server redirects too often or to no valid address</source>
        <translation>el servidor redirige demasiadas veces o a una dirección no válida</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailKinds</name>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>a postal address</extracomment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <extracomment>a wedding or other anniversary, a date of the contact&apos;s</extracomment>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>the contact&apos;s free-text note (a noun)</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>UID</source>
        <extracomment>the contact&apos;s identity on the server, a code no box shows</extracomment>
        <translation>UID</translation>
    </message>
    <message>
        <source>Other details</source>
        <extracomment>what a card held that no box shows, kept as it came</extracomment>
        <translation>Otros datos</translation>
    </message>
</context>
<context>
    <name>DetailsArea</name>
    <message>
        <source>Other details</source>
        <translation>Otros datos</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>The label of a phone number or e-mail address added by hand (not home, not work).</extracomment>
        <translation>otro</translation>
    </message>
    <message>
        <source>(a picture that cannot be shown)</source>
        <translation>(una imagen que no se puede mostrar)</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>A button (a verb): removes the photo.</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Añadir teléfono</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>Añadir correo electrónico</translation>
    </message>
    <message>
        <source>Add birthday</source>
        <translation>Añadir cumpleaños</translation>
    </message>
    <message>
        <source>%1 %2 label</source>
        <translation>Etiqueta de %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>Quitar %1 %2</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>How a date is typed: year, month and day, as digits (the box reads this order only).</extracomment>
        <translation>aaaa-mm-dd</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 holds no contacts to export.</source>
        <translation>%1 no contiene ningún contacto que exportar.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>No se ha podido exportar a %1: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 has a password and was not searched.</source>
        <translation>%1 tiene contraseña y no se ha buscado en ella.</translation>
    </message>
    <message>
        <source>Exported 1 contact of %1 to %2.</source>
        <extracomment>%1 is the slot, %2 the file</extracomment>
        <translation>Se ha exportado 1 contacto de %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts of %1 to %2.</source>
        <translation>
            <numerusform>Se ha exportado %n contacto de %1 a %2.</numerusform>
            <numerusform>Se han exportado %n contactos de %1 a %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Name</source>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the person to ask for at a company</extracomment>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Voice #</source>
        <extracomment>the number to call; # stands for &quot;number&quot;</extracomment>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax #</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Data #</source>
        <extracomment>the number of a modem or data line</extracomment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Street Address 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>Street Address 3</source>
        <translation>Dirección 3</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>the products or services a contact deals in</extracomment>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Products 2</source>
        <translation>Artículos 2</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <extracomment>an e-mail address</extracomment>
        <translation>Correo-e</translation>
    </message>
</context>
<context>
    <name>FileProcedures</name>
    <message>
        <source>The slot is open without contacts.</source>
        <translation>La agenda se ha abierto sin contactos.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1; the contacts read before it are open.</source>
        <translation>La lectura se ha detenido en la línea %1; están abiertos los contactos leídos hasta ella.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation>La lectura se ha detenido en la línea %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3 Before the file is saved over, it is kept as %4.</source>
        <translation>No se ha podido leer %1: %2. %3 Antes de sobrescribir el archivo, se conserva como %4.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The slot is open without contacts, and it cannot be saved until the file can be opened.</source>
        <translation>No se puede abrir %1: %2. La agenda se ha abierto sin contactos y no se podrá guardar hasta que se pueda abrir el archivo.</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation>es un enlace simbólico a %1, que no existe</translation>
    </message>
    <message>
        <source>A save that was cut short left %1. It is newer than the contact file and may hold the last changes, so it is kept there.</source>
        <translation>Un guardado interrumpido ha dejado %1. Es más reciente que el archivo de contactos y puede contener los últimos cambios, así que se conserva donde está.</translation>
    </message>
    <message>
        <source>a file name that cannot be used</source>
        <translation>un nombre de archivo que no se puede usar</translation>
    </message>
    <message>
        <source>They name %1 as the open file but not its slot, so %2 is open instead, with its own file %3.</source>
        <translation>Indica %1 como archivo abierto pero no su agenda, así que en su lugar se abre %2, con su propio archivo %3.</translation>
    </message>
    <message>
        <source>The open file they name, %1, is not the file of %2, the slot they name as open, so %3 is open instead, with its own file %4.</source>
        <translation>El archivo abierto que indica, %1, no es el archivo de %2, la agenda que indica como abierta, así que en su lugar se abre %3, con su propio archivo %4.</translation>
    </message>
    <message>
        <source>The settings in %1 do not agree on the open slot.</source>
        <translation>La configuración de %1 no es coherente sobre la agenda abierta.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be read: %2.</source>
        <translation>No se ha podido leer la configuración de %1: %2.</translation>
    </message>
    <message>
        <source>None of them is used.</source>
        <translation>No se usa ninguno de sus ajustes.</translation>
    </message>
    <message>
        <source>What comes before line %1 is used.</source>
        <translation>Se usa lo que hay antes de la línea %1.</translation>
    </message>
    <message>
        <source>Before the settings are written again, the file is kept as %1.</source>
        <translation>Antes de volver a escribir la configuración, el archivo se conserva como %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. The contacts open with what %3 holds, without their further numbers, addresses and other details.</source>
        <translation>No se ha podido leer %1: %2. Los contactos se abren con lo que contiene %3, sin sus números, direcciones y demás datos adicionales.</translation>
    </message>
    <message>
        <source>The file is kept as %1 before anything is saved.</source>
        <translation>El archivo se conserva como %1 antes de guardar nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1 changed outside Dexmoor: they show what the file holds now.</source>
        <translation>
            <numerusform>%n contacto de %1 ha cambiado fuera de Dexmoor: muestra lo que contiene ahora el archivo.</numerusform>
            <numerusform>%n contactos de %1 han cambiado fuera de Dexmoor: muestran lo que contiene ahora el archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that is in %1.</source>
        <translation>Lo que Dexmoor guardaba además para ellos está en %1.</translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that stays in %1 until the next save (%2).</source>
        <translation>Lo que Dexmoor guardaba además para ellos permanece en %1 hasta el próximo guardado (%2).</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: %2. The window&apos;s place, the open slot, the lock box and the slot names of this run are not kept for the next start.</source>
        <translation>No se ha podido escribir la configuración en %1: %2. La posición de la ventana, la agenda abierta, la casilla de bloqueo y los nombres de las agendas de esta sesión no se conservarán para el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported into %1: %2 new, %3 completed.</source>
        <translation>Importación en %1: nuevos, %2; completados, %3.</translation>
    </message>
    <message>
        <source>Kept with their values here: %1.</source>
        <translation>Conservan aquí sus valores: %1.</translation>
    </message>
    <message>
        <source>Already there: %1.</source>
        <translation>Ya existían: %1.</translation>
    </message>
    <message>
        <source>Did not fit, the slot being full: %1.</source>
        <translation>No cabían, porque la agenda está llena: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a name: %1.</source>
        <translation>Omitidos por no tener nombre: %1.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2 (line %3). Nothing was changed.</source>
        <translation>No se ha podido importar %1: %2 (línea %3). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>No se ha podido importar %1: %2. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Esa no es la contraseña de %1. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 no contiene ningún contacto que importar.</translation>
    </message>
    <message>
        <source>Not listed: %1 that would not fit, the slot being full.</source>
        <translation>No listados: %1 que no cabrían, porque la agenda está llena.</translation>
    </message>
    <message>
        <source>Not listed: %1 more without a name.</source>
        <translation>No listados: %1 más sin nombre.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>The file&apos;s columns are not ones Dexmoor knows. Choose the column for each field:</source>
        <translation>Dexmoor no reconoce las columnas del archivo. Elija la columna de cada campo:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field that takes no column of the file.</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Take the file&apos;s &amp;values wherever they differ</source>
        <translation>Tomar los &amp;valores del archivo siempre que sean distintos</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers of the import preview.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué ocurre</translation>
    </message>
    <message>
        <source>File&apos;s values</source>
        <translation>Valores del archivo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>take</source>
        <extracomment>A check box in a row of the import preview: take the file&apos;s values (a verb).</extracomment>
        <translation>tomar</translation>
    </message>
</context>
<context>
    <name>ImportWording</name>
    <message>
        <source>the card at line %1 has no END:VCARD: it was read up to where the next card begins</source>
        <translation>la tarjeta de la línea %1 no tiene END:VCARD: se ha leído hasta donde empieza la siguiente</translation>
    </message>
    <message>
        <source>kept with the contact: %1</source>
        <translation>se conserva con el contacto: %1</translation>
    </message>
    <message>
        <source>%1 here %2, in the file %3</source>
        <translation>%1: aquí %2, en el archivo %3</translation>
    </message>
    <message>
        <source>takes the file&apos;s values: %1</source>
        <translation>toma los valores del archivo: %1</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>es distinto: %1</translation>
    </message>
    <message>
        <source>fills %1</source>
        <extracomment>The fields an imported contact fills in the existing one: &quot;fills Voice #, Fax #&quot;.</extracomment>
        <translation>rellena %1</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A contact without a name is shown by what it holds first.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A contact that holds nothing at all.</extracomment>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>What happens to an imported contact: it is added as a new one.</extracomment>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>completes the existing contact</source>
        <translation>completa el contacto existente</translation>
    </message>
    <message>
        <source>differs from the existing contact</source>
        <translation>es distinto del contacto existente</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>not imported: no name</source>
        <translation>no se importa: no tiene nombre</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>The import preview&apos;s count of contacts that are added as new ones.</extracomment>
        <translation>
            <numerusform>%n nuevo</numerusform>
            <numerusform>%n nuevos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete existing contacts</source>
        <translation>
            <numerusform>%n completa un contacto existente</numerusform>
            <numerusform>%n completan contactos existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differ from existing contacts</source>
        <translation>
            <numerusform>%n es distinto de un contacto existente</numerusform>
            <numerusform>%n son distintos de contactos existentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n ya existe</numerusform>
            <numerusform>%n ya existen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a name</source>
        <translation>
            <numerusform>%n sin nombre</numerusform>
            <numerusform>%n sin nombre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts: %2.</source>
        <translation>
            <numerusform>%1 contiene %n contacto: %2.</numerusform>
            <numerusform>%1 contiene %n contactos: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changes until you choose Import.</source>
        <translation>No cambia nada hasta que elija «Importar».</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>No cambiaría nada.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n contacts: %1 new, %2 completed.</source>
        <translation>
            <numerusform>Se ha importado %n contacto (nuevos: %1; completados: %2).</numerusform>
            <numerusform>Se han importado %n contactos (nuevos: %1; completados: %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts took the file&apos;s values where they differed.</source>
        <translation>
            <numerusform>%n contacto ha tomado los valores del archivo donde eran distintos.</numerusform>
            <numerusform>%n contactos han tomado los valores del archivo donde eran distintos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contacts kept their values where the file&apos;s differ.</source>
        <translation>
            <numerusform>%n contacto ha conservado sus valores donde los del archivo son distintos.</numerusform>
            <numerusform>%n contactos han conservado sus valores donde los del archivo son distintos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already there.</source>
        <translation>
            <numerusform>%n ya existía.</numerusform>
            <numerusform>%n ya existían.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit: the slot holds %1.</source>
        <translation>
            <numerusform>%n no cabía: la agenda contiene %1.</numerusform>
            <numerusform>%n no cabían: la agenda contiene %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not imported: they have no name.</source>
        <translation>
            <numerusform>%n no se ha importado: no tiene nombre.</numerusform>
            <numerusform>%n no se han importado: no tienen nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more contacts without a name are not listed.</source>
        <translation>
            <numerusform>%n contacto más sin nombre no aparece en la lista.</numerusform>
            <numerusform>%n contactos más sin nombre no aparecen en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not fit and are not listed</source>
        <translation>
            <numerusform>%n no cabe y no aparece en la lista</numerusform>
            <numerusform>%n no caben y no aparecen en la lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterchangeCommands</name>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>No se ha podido importar %1: %2. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>KeychainCredentials</name>
    <message>
        <source>no password is stored for this link</source>
        <translation>no hay ninguna contraseña guardada para este vínculo</translation>
    </message>
    <message>
        <source>the secret store did not answer (%1)</source>
        <translation>el almacén de claves no ha respondido (%1)</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link %1 to a CardDAV address book</source>
        <translation>Vincular %1 a una libreta de direcciones CardDAV</translation>
    </message>
    <message>
        <source>The address of your contacts server (https), and your user name and password there.</source>
        <translation>La dirección de su servidor de contactos (https) y su nombre de usuario y contraseña en él.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <extracomment>The address of the CardDAV server.</extracomment>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Find address books</source>
        <translation>&amp;Buscar libretas de direcciones</translation>
    </message>
</context>
<context>
    <name>MemoryCredentials</name>
    <message>
        <source>no secret store is running</source>
        <translation>no hay ningún almacén de claves en funcionamiento</translation>
    </message>
    <message>
        <source>no password is stored for this link</source>
        <translation>no hay ninguna contraseña guardada para este vínculo</translation>
    </message>
</context>
<context>
    <name>PasswordLine</name>
    <message>
        <source>the password cannot be stored</source>
        <translation>no se puede guardar la contraseña</translation>
    </message>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>no se ha podido leer el archivo dañado para guardar una copia (%1)</translation>
    </message>
    <message>
        <source>the damaged file&apos;s password could not be made safe for its copy</source>
        <translation>no se ha podido proteger la contraseña del archivo dañado para su copia</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>no se ha podido iniciar la impresora</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 in</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 x %3, %4 pulg.</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 mm</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 x %3, %4 mm</translation>
    </message>
    <message>
        <source>the print part of Dexmoor cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de impresión de Dexmoor (%1)</translation>
    </message>
    <message>
        <source>the print part of Dexmoor is not the one this program was built with</source>
        <translation>el módulo de impresión de Dexmoor no es el mismo con el que se compiló este programa</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print %1</source>
        <translation>Imprimir %1</translation>
    </message>
    <message>
        <source>Phone list</source>
        <translation>Lista de teléfonos</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Etiquetas de dirección</translation>
    </message>
    <message>
        <source>The first unused label of a sheet used before, counted along the rows from the top left</source>
        <translation>La primera etiqueta sin usar de una hoja ya usada, contando por filas desde la esquina superior izquierda</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Diseño:</translation>
    </message>
    <message>
        <source>Label &amp;sheet:</source>
        <translation>&amp;Hoja de etiquetas:</translation>
    </message>
    <message>
        <source>&amp;First label:</source>
        <translation>&amp;Primera etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>&amp;Exportar como PDF...</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Vista previa de las páginas</translation>
    </message>
    <message numerus="yes">
        <source>Pages: %n</source>
        <extracomment>How many pages the chosen layout prints.</extracomment>
        <translation>
            <numerusform>Página: %n</numerusform>
            <numerusform>Páginas: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Dexmoor is already running.</source>
        <translation>Dexmoor ya está en marcha.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files and does not answer: a command waiting for a password at a terminal, perhaps.</source>
        <translation>Otro Dexmoor tiene los archivos de contactos y no responde: quizá un comando que espera una contraseña en un terminal.</translation>
    </message>
</context>
<context>
    <name>RequestSocket</name>
    <message>
        <source>The request was not understood.</source>
        <translation>No se ha entendido la petición.</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Password of %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>That is not the password of %1.</source>
        <translation>Esa no es la contraseña de %1.</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the link leads to %1, which does not exist</source>
        <translation>el enlace lleva a %1, que no existe</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Buscar texto</translation>
    </message>
    <message>
        <source>Search Areas</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>A search area: the contacts&apos; names and contact persons.</extracomment>
        <translation>Nom.</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>A search area: the street address lines.</extracomment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>A search area: the two lines of products a contact deals in.</extracomment>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Internet</source>
        <extracomment>A search area: the internet (e-mail or web) address.</extracomment>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the search window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found</source>
        <translation>
            <numerusform>Se ha encontrado %n contacto</numerusform>
            <numerusform>Se han encontrado %n contactos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>the network part of Dexmoor cannot be loaded (%1)</source>
        <translation>no se puede cargar el módulo de red de Dexmoor (%1)</translation>
    </message>
    <message>
        <source>the network part of Dexmoor is not the one this program was built with</source>
        <translation>el módulo de red de Dexmoor no es el mismo con el que se compiló este programa</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file ends before line %1</source>
        <translation>el archivo termina antes de la línea %1</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>no se ha podido leer la línea %1</translation>
    </message>
    <message>
        <source>line %1 is not a number</source>
        <translation>la línea %1 no es un número</translation>
    </message>
    <message>
        <source>line %1 is not a whole number</source>
        <translation>la línea %1 no es un número entero</translation>
    </message>
    <message>
        <source>line %1 holds characters that cannot be stored</source>
        <translation>la línea %1 contiene caracteres que no se pueden guardar</translation>
    </message>
    <message>
        <source>line %1 holds a line break</source>
        <translation>la línea %1 contiene un salto de línea</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <source>%1 holds %2 fields instead of %3</source>
        <translation>%1 contiene %2 campos en lugar de %3</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>the entry is not a card&apos;s record</source>
        <translation>la entrada no es el registro de una tarjeta</translation>
    </message>
    <message>
        <source>the entry names no record from 1 to %1</source>
        <translation>la entrada no indica ningún registro del 1 al %1</translation>
    </message>
    <message>
        <source>the entry names no card on the server</source>
        <translation>la entrada no indica ninguna tarjeta del servidor</translation>
    </message>
    <message>
        <source>the list of synced fields</source>
        <translation>la lista de campos sincronizados</translation>
    </message>
    <message>
        <source>the server&apos;s values kept over a conflict</source>
        <translation>los valores del servidor conservados en un conflicto</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the file is not a sync record Dexmoor can read (%1)</source>
        <translation>el archivo no es un registro de sincronización que Dexmoor pueda leer (%1)</translation>
    </message>
    <message>
        <source>the file has a format Dexmoor does not know</source>
        <translation>el archivo tiene un formato que Dexmoor no conoce</translation>
    </message>
    <message>
        <source>the file names no address book</source>
        <translation>el archivo no indica ninguna libreta de direcciones</translation>
    </message>
    <message>
        <source>the card is named by an earlier entry too</source>
        <translation>una entrada anterior también indica esta tarjeta</translation>
    </message>
    <message>
        <source>record %1 is linked by an earlier entry too</source>
        <translation>una entrada anterior también vincula el registro %1</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>This copy of Dexmoor does not take such requests.</source>
        <translation>Esta copia de Dexmoor no acepta peticiones de este tipo.</translation>
    </message>
</context>
<context>
    <name>SlotCompanion</name>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>No se ha podido eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>SlotMenus</name>
    <message>
        <source>&amp;Sync now: see what waits for you...</source>
        <translation>&amp;Sincronizar ahora: ver lo que está pendiente...</translation>
    </message>
    <message>
        <source>Sync &amp;automatically</source>
        <translation>Sincronizar &amp;automáticamente</translation>
    </message>
    <message>
        <source>&amp;Link to a CardDAV address book...</source>
        <translation>&amp;Vincular a una libreta de direcciones CardDAV...</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>&amp;Sincronizar ahora</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <extracomment>A menu command: ends the slot&apos;s link to its address book.</extracomment>
        <translation>&amp;Desvincular</translation>
    </message>
</context>
<context>
    <name>SlotSync</name>
    <message>
        <source>record %1</source>
        <translation>registro %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entrada %1</translation>
    </message>
    <message>
        <source>%1 is linked to %2. Link it to another address book instead?</source>
        <translation>%1 ya está vinculada a %2. ¿Vincularla a otra libreta de direcciones en su lugar?</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>%1 has a link to an address book, kept in %2, but that file could not be read: %3. Link %1 anew and replace that file?</source>
        <translation>%1 tiene un vínculo con una libreta de direcciones, guardado en %2, pero no se ha podido leer ese archivo: %3. ¿Volver a vincular %1 y sustituir ese archivo?</translation>
    </message>
    <message>
        <source>Could not link %1</source>
        <translation>No se ha podido vincular %1</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Buscando libretas de direcciones...</translation>
    </message>
    <message>
        <source>The server has no address book for %1. Make one there first, then link again.</source>
        <translation>El servidor no tiene ninguna libreta de direcciones para %1. Cree una allí primero y vuelva a vincular.</translation>
    </message>
    <message>
        <source>%1 is linked to %2. &quot;Sync now&quot; on its button&apos;s menu brings both in step.</source>
        <translation>%1 está vinculada a %2. «Sincronizar ahora», en el menú de su botón, pone ambas al día.</translation>
    </message>
    <message>
        <source><byte value="xd"/>No secret store is running on this desktop, so the password was not kept: Dexmoor asks for it at each sync.</source>
        <translation><byte value="xd"/>No hay ningún almacén de claves en funcionamiento en este escritorio, así que no se ha guardado la contraseña: Dexmoor la pedirá en cada sincronización.</translation>
    </message>
    <message>
        <source>its address book</source>
        <translation>su libreta de direcciones</translation>
    </message>
    <message>
        <source>Unlink %1 from %2? Its contacts stay here and on the server; they are no longer synced.</source>
        <translation>¿Desvincular %1 de %2? Sus contactos se quedan aquí y en el servidor, pero dejan de sincronizarse.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Its link is kept in %1, which could not be read (%2); unlinking removes that file.</source>
        <translation><byte value="xd"/>Su vínculo se guarda en %1, que no se ha podido leer (%2); al desvincular se elimina ese archivo.</translation>
    </message>
    <message>
        <source>%1 could not be unlinked: %2 could not be removed (%3). It stays linked.</source>
        <translation>No se ha podido desvincular %1: no se ha podido eliminar %2 (%3). El vínculo se mantiene.</translation>
    </message>
    <message>
        <source>The server %1 sends Dexmoor on to another server, %2. Follow it there, with your user name and password?</source>
        <translation>El servidor %1 redirige Dexmoor a otro servidor, %2. ¿Continuar allí con su nombre de usuario y contraseña?</translation>
    </message>
    <message>
        <source>A sync is running. Wait for it to end first.</source>
        <translation>Hay una sincronización en curso. Espere primero a que termine.</translation>
    </message>
    <message>
        <source>%1 is locked by its password. Open it with its password first; then it can be linked and synced.</source>
        <translation>%1 está protegida con contraseña. Ábrala primero con su contraseña; después podrá vincularla y sincronizarla.</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>No se ha podido sincronizar %1</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book. Choose &quot;Link to a CardDAV address book...&quot; first.</source>
        <translation>%1 no está vinculada a ninguna libreta de direcciones. Elija primero «Vincular a una libreta de direcciones CardDAV...».</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3), and a sync from part of it would delete the rest on the server.</source>
        <translation>No se ha sincronizado %1: su archivo %2 no se ha podido leer hasta el final (línea %3), y una sincronización con solo una parte eliminaría el resto en el servidor.</translation>
    </message>
    <message>
        <source>Syncing %1 with %2...</source>
        <translation>Sincronizando %1 con %2...</translation>
    </message>
    <message>
        <source>Server password of %1 on %2</source>
        <translation>Contraseña del servidor para %1 en %2</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>No se ha podido sincronizar %1 con %2</translation>
    </message>
    <message>
        <source>Nothing was synced: %1 and %2 stay as they were.</source>
        <translation>No se ha sincronizado nada: %1 y %2 se quedan como estaban.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>an entry and why it could not be read</comment>
        <extracomment>An entry of the record of the last sync, and why it could not be read.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read in %1: %2. Those contacts were paired with their cards on the server again by their names.</source>
        <translation>
            <numerusform>No se ha podido leer %n entrada en %1: %2. Ese contacto se ha vuelto a emparejar con su tarjeta del servidor por el nombre.</numerusform>
            <numerusform>No se han podido leer %n entradas en %1: %2. Esos contactos se han vuelto a emparejar con sus tarjetas del servidor por el nombre.</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation><byte value="xd"/>No se ha podido escribir el registro de esta sincronización (%1); la próxima sincronización volverá a comparar ambos lados.</translation>
    </message>
    <message>
        <source>A sync is running. Cancel it? Nothing of it is kept here; the next sync picks up where it stopped.</source>
        <translation>Hay una sincronización en curso. ¿Cancelarla? No se conservará aquí nada de ella; la próxima sincronización continuará donde se quedó.</translation>
    </message>
    <message>
        <source>The sync was cancelled. Nothing here was changed; the next sync picks up where it stopped.</source>
        <translation>Se ha cancelado la sincronización. No se ha cambiado nada aquí; la próxima sincronización continuará donde se quedó.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a failure and its reason</comment>
        <extracomment>%1 says what could not be done (&quot;Could not sync WORK&quot;), %2 why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure and what it concerns</comment>
        <extracomment>A failure&apos;s reason and what it concerns (a server&apos;s address, a card).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>Nothing here was changed.</source>
        <translation>%1.<byte value="xd"/>No se ha cambiado nada aquí.</translation>
    </message>
    <message>
        <source>%1 is being synced by a Dexmoor command (dexmoor --sync). Try again when it has ended.</source>
        <translation>%1 se está sincronizando con un comando de Dexmoor (dexmoor --sync). Vuelva a intentarlo cuando haya terminado.</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Could not save %1: %2. Nothing on disk was changed.</source>
        <translation>No se ha podido guardar %1: %2. No se ha cambiado nada en el disco.</translation>
    </message>
    <message>
        <source>No slot is named &quot;%1&quot;: name a slot by its number (1 to 6) or by its name.</source>
        <translation>Ninguna agenda se llama «%1»: indique una agenda por su número (del 1 al 6) o por su nombre.</translation>
    </message>
    <message>
        <source>The slots %1 are all named &quot;%2&quot;: name one by its number.</source>
        <translation>Las agendas %1 se llaman todas «%2»: indique una por su número.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 (line %3).</source>
        <translation>No se ha podido leer %1: %2 (línea %3).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>No se ha podido leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>StartWait</name>
    <message>
        <source>Dexmoor opens as soon as it has ended.</source>
        <translation>Dexmoor se abre en cuanto eso termine.</translation>
    </message>
    <message>
        <source>End Dexmoor</source>
        <translation>Cerrar Dexmoor</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>something went wrong</source>
        <translation>algo ha fallado</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a reason and the address or file it concerns</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2: %3. Nothing here was changed.</source>
        <translation>No se ha podido sincronizar %1 con %2: %3. No se ha cambiado nada aquí.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3 received, %4 sent, %5 deleted here, %6 deleted there.</source>
        <translation>Se ha sincronizado %1 con %2: recibidos, %3; enviados, %4; eliminados aquí, %5; eliminados allí, %6.</translation>
    </message>
    <message>
        <source>Conflicts kept as yours, to be asked again at the next sync: %1.</source>
        <translation>Conflictos en los que se conserva su versión y que se volverán a preguntar en la próxima sincronización: %1.</translation>
    </message>
    <message>
        <source>Left on the server: %1.</source>
        <translation>Se quedan en el servidor: %1.</translation>
    </message>
    <message>
        <source>The server has the sync&apos;s changes; the next sync compares both sides again.</source>
        <translation>El servidor tiene los cambios de la sincronización; la próxima sincronización volverá a comparar ambos lados.</translation>
    </message>
    <message>
        <source>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation>No se ha podido escribir el registro de esta sincronización (%1); la próxima sincronización volverá a comparar ambos lados.</translation>
    </message>
    <message>
        <source>%1 has a password and was not synced: sync it with &quot;dexmoor --sync&quot; at a terminal.</source>
        <translation>%1 tiene contraseña y no se ha sincronizado: sincronícela con «dexmoor --sync» en un terminal.</translation>
    </message>
    <message>
        <source>%1 was not synced: its sync record %2 could not be read: %3.</source>
        <translation>No se ha sincronizado %1: no se ha podido leer su registro de sincronización %2: %3.</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book: link it in the window first.</source>
        <translation>%1 no está vinculada a ninguna libreta de direcciones: vincúlela primero en la ventana.</translation>
    </message>
    <message>
        <source>Server password of %1 on %2: </source>
        <translation>Contraseña del servidor para %1 en %2: </translation>
    </message>
    <message>
        <source>%1 was not synced: the secret store holds no password for %2 on %3 (%4).</source>
        <translation>No se ha sincronizado %1: el almacén de claves no contiene ninguna contraseña para %2 en %3 (%4).</translation>
    </message>
    <message>
        <source>No slot is linked to an address book.</source>
        <translation>Ninguna agenda está vinculada a una libreta de direcciones.</translation>
    </message>
</context>
<context>
    <name>SyncFailures</name>
    <message>
        <source>something went wrong</source>
        <translation>algo ha fallado</translation>
    </message>
</context>
<context>
    <name>SyncPreview</name>
    <message>
        <source>Your choice for %1</source>
        <translation>Su elección para %1</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <translation>no hay nada que elegir</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Sincronizar con %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers: the contact&apos;s name, its values here, on the server, and the choice.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Aquí</translation>
    </message>
    <message>
        <source>On the server</source>
        <translation>En el servidor</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Su elección</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Sincronizar</translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <source>Dexmoor: sync</source>
        <translation>Dexmoor: sincronización</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <source>the card kept changing on the server while Dexmoor wrote it; try again later</source>
        <translation>la tarjeta no dejaba de cambiar en el servidor mientras Dexmoor la escribía; vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a card&apos;s name and why it could not be fetched</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SyncWording</name>
    <message>
        <source>%1 (%2)</source>
        <comment>value and label</comment>
        <extracomment>A value and its label: &quot;555 1234 (cell)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a picture of %1 KB</source>
        <translation>una imagen de %1 KB</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label and value</comment>
        <extracomment>A field&apos;s label and its value: &quot;Voice # 222&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What a sync does to a contact on one side (here or on the server): it is added.</extracomment>
        <translation>añadido</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>What a sync does to a contact on one side: its values change.</extracomment>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>yours: %1</source>
        <extracomment>A conflict&apos;s values here: &quot;yours: Voice # 222&quot;.</extracomment>
        <translation>los suyos: %1</translation>
    </message>
    <message>
        <source>kept aside at the last sync: %1</source>
        <translation>apartados en la última sincronización: %1</translation>
    </message>
    <message>
        <source>the server&apos;s: %1</source>
        <translation>los del servidor: %1</translation>
    </message>
    <message>
        <source>deleted (deleted on the server)</source>
        <translation>eliminado (eliminado en el servidor)</translation>
    </message>
    <message>
        <source>deleted (deleted here)</source>
        <translation>eliminado (eliminado aquí)</translation>
    </message>
    <message>
        <source>comes back (changed on the server after it was deleted here)</source>
        <translation>vuelve (cambiado en el servidor después de eliminarse aquí)</translation>
    </message>
    <message>
        <source>made again (changed here after it was deleted there)</source>
        <translation>se vuelve a crear (cambiado aquí después de eliminarse allí)</translation>
    </message>
    <message>
        <source>not taken: no free record</source>
        <translation>no se toma: no hay ningún registro libre</translation>
    </message>
    <message>
        <source>left untouched</source>
        <translation>se deja intacto</translation>
    </message>
    <message>
        <source>left as it was</source>
        <translation>se deja como estaba</translation>
    </message>
    <message>
        <source>too large to fetch: left out</source>
        <translation>demasiado grande para descargarlo: se omite</translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>A sync&apos;s count of contacts taken from the server.</extracomment>
        <translation>
            <numerusform>%n recibido</numerusform>
            <numerusform>%n recibidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>A sync&apos;s count of contacts sent to the server.</extracomment>
        <translation>
            <numerusform>%n enviado</numerusform>
            <numerusform>%n enviados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n eliminado aquí</numerusform>
            <numerusform>%n eliminados aquí</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n eliminado en el servidor</numerusform>
            <numerusform>%n eliminados en el servidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts kept as yours</source>
        <translation>
            <numerusform>%n conflicto resuelto con su versión</numerusform>
            <numerusform>%n conflictos resueltos con su versión</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts taken from the server</source>
        <translation>
            <numerusform>%n conflicto resuelto con la versión del servidor</numerusform>
            <numerusform>%n conflictos resueltos con la versión del servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced with %1: %2.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the list of what changed (&quot;2 received, 1 sent&quot;).</extracomment>
        <translation>Sincronización con %1: %2.</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nada que cambiar</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a list of names that is cut short.</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts left on the server, untouched, for want of free records or a name: %1.</source>
        <translation>
            <numerusform>%n contacto se ha quedado intacto en el servidor por falta de registros libres o de nombre: %1.</numerusform>
            <numerusform>%n contactos se han quedado intactos en el servidor por falta de registros libres o de nombre: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards could not be fetched and were left out, to be tried again at the next sync: %1.</source>
        <translation>
            <numerusform>No se ha podido descargar %n tarjeta y se ha omitido; se volverá a intentar en la próxima sincronización: %1.</numerusform>
            <numerusform>No se han podido descargar %n tarjetas y se han omitido; se volverá a intentar en la próxima sincronización: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>The sync preview&apos;s first sentence: %1 says how many contacts change (&quot;3 contacts change&quot;), %2 how many stay (&quot;1 stays as it is&quot;).</extracomment>
        <translation>%1; %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts change</source>
        <translation>
            <numerusform>%n contacto cambia</numerusform>
            <numerusform>%n contactos cambian</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stay as they are</source>
        <translation>
            <numerusform>%n se queda como está</numerusform>
            <numerusform>%n se quedan como están</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides: choose, for each, whose values to keep.</source>
        <translation>
            <numerusform>%n ha cambiado en ambos lados: elija qué valores conservar.</numerusform>
            <numerusform>%n han cambiado en ambos lados: elija, para cada uno, qué valores conservar.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the first sync: contacts here and on the server are paired by Name.</source>
        <translation>Es la primera sincronización: los contactos de aquí y del servidor se emparejan por el nombre.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Conservar los míos</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Tomar los del servidor</translation>
    </message>
    <message>
        <source>Keep mine (ask again next time)</source>
        <translation>Conservar los míos (volver a preguntar la próxima vez)</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>se deja como está</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no ha indicado ningún motivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>se ha agotado su cuota de disco</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>el archivo superaría el tamaño que permite el sistema</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission was refused</source>
        <translation>se ha denegado el permiso</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>una parte de la ruta es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>el disco ha informado de un error al escribir</translation>
    </message>
    <message>
        <source>the name is too long for the disk</source>
        <translation>el nombre es demasiado largo para el disco</translation>
    </message>
    <message>
        <source>a link in the path leads round in a circle</source>
        <translation>un enlace de la ruta forma un bucle</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation>su texto UTF-16 está dañado</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>it holds no vCard</source>
        <translation>no contiene ninguna vCard</translation>
    </message>
</context>
<context>
    <name>WebDavXml</name>
    <message>
        <source>the server&apos;s answer is not a WebDAV multi-status document</source>
        <translation>la respuesta del servidor no es un documento multiestado de WebDAV</translation>
    </message>
    <message>
        <source>the server&apos;s answer is malformed XML (%1)</source>
        <translation>la respuesta del servidor es XML mal formado (%1)</translation>
    </message>
</context>
<context>
    <name>WindowSlots</name>
    <message>
        <source>%1 is open in the Dexmoor window with changes not yet saved. Save them there (or take them back) first; nothing was changed.</source>
        <translation>%1 está abierta en la ventana de Dexmoor con cambios sin guardar. Guárdelos allí (o deshágalos) primero; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The Dexmoor window is waiting for an answer. Answer it first; nothing was changed.</source>
        <translation>La ventana de Dexmoor está esperando una respuesta. Responda primero; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 is being synced in the Dexmoor window. Try again when that has ended; nothing was changed.</source>
        <translation>%1 se está sincronizando en la ventana de Dexmoor. Vuelva a intentarlo cuando termine; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>change from the command line</source>
        <translation>cambio desde la línea de órdenes</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window but could not be saved; the window says why.</source>
        <translation>%1 se ha cambiado en la ventana de Dexmoor pero no se ha podido guardar; la ventana indica el motivo.</translation>
    </message>
    <message>
        <source>The Dexmoor window opened another slot meanwhile; nothing was changed.</source>
        <translation>La ventana de Dexmoor ha abierto otra agenda entretanto; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 was opened in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 se ha abierto entretanto en la ventana de Dexmoor; no se ha cambiado nada aquí.</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 se modificó mientras tanto en la ventana de Dexmoor; aquí no se cambió nada.</translation>
    </message>
    <message>
        <source>%1 is being synced by another Dexmoor command. Try again when that has ended; nothing was changed.</source>
        <translation>%1 se está sincronizando con otro comando de Dexmoor. Vuelva a intentarlo cuando haya terminado; no se cambió nada.</translation>
    </message>
</context>
</TS>
