<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Choose an address book</source>
        <translation>Adressbuch wählen</translation>
    </message>
    <message>
        <source>&amp;Address books on the server:</source>
        <translation>Adress&amp;bücher auf dem Server:</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <extracomment>A button (a verb): links the slot to the chosen address book.</extracomment>
        <translation>&amp;Verbinden</translation>
    </message>
</context>
<context>
    <name>AutoSync</name>
    <message>
        <source>a sync waits for you: choose Sync now in this button&apos;s menu</source>
        <translation>eine Synchronisation wartet auf Sie: Wählen Sie „Jetzt synchronisieren“ im Menü dieser Schaltfläche</translation>
    </message>
    <message>
        <source>its record of the last sync could not be read whole; Sync now says what and writes it anew</source>
        <translation>ihr Protokoll der letzten Synchronisation ließ sich nicht vollständig lesen; „Jetzt synchronisieren“ nennt die Einzelheiten und schreibt es neu</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3).</source>
        <translation>%1 wurde nicht synchronisiert: Die Datei %2 ließ sich nicht bis zum Ende lesen (Zeile %3).</translation>
    </message>
    <message>
        <source>%1 could not sync with %2 by itself: no password for it is stored. Sync now asks for it.</source>
        <translation>%1 konnte nicht selbstständig mit %2 synchronisiert werden: Dafür ist kein Passwort gespeichert. „Jetzt synchronisieren“ fragt danach.</translation>
    </message>
    <message>
        <source>The sync of %1 with %2 was not kept here: the slot changed meanwhile. The next sync compares both sides again.</source>
        <translation>Die Synchronisation von %1 mit %2 wurde hier nicht übernommen: Die Liste hat sich inzwischen geändert. Die nächste Synchronisation vergleicht beide Seiten erneut.</translation>
    </message>
    <message>
        <source>Waiting for the sync of %1 with %2 to end...</source>
        <translation>Warten auf das Ende der Synchronisation von %1 mit %2 ...</translation>
    </message>
    <message>
        <source>It is tried again at the next occasion.</source>
        <translation>Es wird bei nächster Gelegenheit erneut versucht.</translation>
    </message>
    <message>
        <source>%1 has a sync with %2 waiting for you: click here to see it.</source>
        <translation>Für %1 wartet eine Synchronisation mit %2 auf Sie: Klicken Sie hier, um sie anzuzeigen.</translation>
    </message>
    <message>
        <source>Could not change how %1 syncs</source>
        <translation>Die Synchronisationsart von %1 konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>%1 konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>%1 konnte nicht mit %2 synchronisiert werden</translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>the server did not accept the user name or password</source>
        <translation>der Server hat den Benutzernamen oder das Passwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>the server does not allow this for this user</source>
        <translation>der Server erlaubt dies für diesen Benutzer nicht</translation>
    </message>
    <message>
        <source>there is no such address book on the server</source>
        <translation>dieses Adressbuch gibt es auf dem Server nicht</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete mit %1 %2</translation>
    </message>
    <message>
        <source>the server answered %1 %2: %3</source>
        <extracomment>%1 and %2 are the status and its phrase (&quot;404 Not Found&quot;), %3 what the server said besides</extracomment>
        <translation>der Server antwortete mit %1 %2: %3</translation>
    </message>
    <message>
        <source>the server does not offer CardDAV at this address</source>
        <translation>der Server bietet unter dieser Adresse kein CardDAV an</translation>
    </message>
    <message>
        <source>the server names no address books for this user</source>
        <translation>der Server nennt für diesen Benutzer keine Adressbücher</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2)</source>
        <translation>der Server hat die Karte nicht angenommen (%1 %2)</translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2): %3</source>
        <translation>der Server hat die Karte nicht angenommen (%1 %2): %3</translation>
    </message>
</context>
<context>
    <name>CardMapping</name>
    <message>
        <source>photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>birthdays and anniversaries</source>
        <translation>Geburtstage und Jahrestage</translation>
    </message>
    <message>
        <source>extra numbers</source>
        <translation>weitere Nummern</translation>
    </message>
    <message>
        <source>extra e-mail and web addresses</source>
        <translation>weitere E-Mail- und Webadressen</translation>
    </message>
    <message>
        <source>extra addresses</source>
        <translation>weitere Adressen</translation>
    </message>
    <message>
        <source>longer notes</source>
        <translation>längere Notizen</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>job titles</source>
        <translation>Berufsbezeichnungen</translation>
    </message>
    <message>
        <source>nicknames</source>
        <translation>Spitznamen</translation>
    </message>
    <message>
        <source>groups</source>
        <extracomment>the groups a contact belongs to (&quot;Family&quot;, &quot;Work&quot;), one of the kinds of data an import keeps beside the fields</extracomment>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>chat addresses</source>
        <translation>Chat-Adressen</translation>
    </message>
    <message>
        <source>other details</source>
        <translation>weitere Angaben</translation>
    </message>
    <message>
        <source>column &quot;%1&quot;</source>
        <translation>Spalte „%1“</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Dexmoor cannot start: no display was found (DISPLAY is not set).</source>
        <translation>Dexmoor kann nicht starten: Es wurde keine Anzeige gefunden (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>Dexmoor cannot start: the display &quot;%1&quot; cannot be reached.</source>
        <translation>Dexmoor kann nicht starten: Die Anzeige „%1“ ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Export the slot&apos;s contacts to the file that follows: CSV for a name ending in .csv, else vCard; - for the standard output.</source>
        <translation>Die Kontakte der Liste in die folgende Datei exportieren: CSV bei einem Namen mit der Endung .csv, sonst vCard; - für die Standardausgabe.</translation>
    </message>
    <message>
        <source>Import the contacts of the file that follows into the slot: new contacts and completions, as the import preview would.</source>
        <translation>Die Kontakte der folgenden Datei in die Liste importieren: neue Kontakte und Ergänzungen, wie es die Importvorschau täte.</translation>
    </message>
    <message>
        <source>Sync a linked slot with its address book.</source>
        <translation>Eine verbundene Liste mit ihrem Adressbuch synchronisieren.</translation>
    </message>
    <message>
        <source>Sync every linked slot that has no password, asking nothing.</source>
        <translation>Jede verbundene Liste ohne Passwort synchronisieren, ohne Rückfragen.</translation>
    </message>
    <message>
        <source>List the names of the slot&apos;s contacts.</source>
        <translation>Die Namen der Kontakte der Liste ausgeben.</translation>
    </message>
    <message>
        <source>Find e-mail addresses by name or address in every slot without a password, as mail programs ask.</source>
        <translation>E-Mail-Adressen nach Name oder Adresse in jeder Liste ohne Passwort suchen, so wie E-Mail-Programme sie abfragen.</translation>
    </message>
    <message>
        <source>Try &quot;dexmoor --help&quot;.</source>
        <translation>Versuchen Sie „dexmoor --help“.</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>geben Sie nur einen Befehl auf einmal an</translation>
    </message>
    <message>
        <source>name one file after the slot</source>
        <translation>geben Sie nach der Liste genau eine Datei an</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--dry-run goes with --import</source>
        <translation>--dry-run gehört zu --import</translation>
    </message>
    <message>
        <source>--format goes with --query</source>
        <translation>--format gehört zu --query</translation>
    </message>
    <message>
        <source>--format is mutt or plain, not &quot;%1&quot;</source>
        <translation>--format ist mutt oder plain, nicht „%1“</translation>
    </message>
    <message>
        <source>A small address book of six contact lists.</source>
        <translation>Ein kleines Adressbuch mit sechs Kontaktlisten.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>With --import: print the plan only.</source>
        <translation>Mit --import: nur den Plan ausgeben.</translation>
    </message>
    <message>
        <source>With --query: mutt (a first line, then the addresses) or plain (the addresses alone).</source>
        <translation>Mit --query: mutt (eine erste Zeile, dann die Adressen) oder plain (nur die Adressen).</translation>
    </message>
    <message>
        <source>Files of contacts (vCard, CSV or another slot&apos;s .CON) to import into the open slot, each through the import preview; a running Dexmoor takes them. With --export or --import: the one file of the command.</source>
        <translation>Kontaktdateien (vCard, CSV oder die .CON einer anderen Liste), die in die geöffnete Liste importiert werden, jede über die Importvorschau; ein laufendes Dexmoor übernimmt sie. Mit --export oder --import: die eine Datei des Befehls.</translation>
    </message>
    <message>
        <source>--dry-run and --format go with a command</source>
        <translation>--dry-run und --format gehören zu einem Befehl</translation>
    </message>
    <message>
        <source>Usage: dexmoor [options] [file...]</source>
        <extracomment>the program&apos;s name and its options stay as they are typed</extracomment>
        <translation>Aufruf: dexmoor [Optionen] [Datei...]</translation>
    </message>
    <message>
        <source>slot</source>
        <extracomment>what --help calls an option&apos;s value, as in &quot;--export &lt;slot&gt;&quot;</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[file...]</source>
        <extracomment>as in the usage line</extracomment>
        <translation>[Datei...]</translation>
    </message>
</context>
<context>
    <name>CommandRequests</name>
    <message>
        <source>The running Dexmoor does not know this command.</source>
        <translation>Das laufende Dexmoor kennt diesen Befehl nicht.</translation>
    </message>
    <message>
        <source>The running Dexmoor does not open files sent to it yet.</source>
        <translation>Das laufende Dexmoor öffnet noch keine Dateien, die ihm gesendet werden.</translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>dexmoor: its password library failed to start.</source>
        <translation>dexmoor: Die Passwort-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A Dexmoor command is changing the contact files right now.</source>
        <translation>Ein Dexmoor-Befehl ändert gerade die Kontaktdateien.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files but does not answer; nothing was changed.</source>
        <translation>Ein anderes Dexmoor hat die Kontaktdateien geöffnet, antwortet aber nicht; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is needed: it is asked at a terminal, and there is none here. Nothing was done.</source>
        <translation>%1 wird benötigt: Danach wird in einem Terminal gefragt, aber hier gibt es keines. Es wurde nichts getan.</translation>
    </message>
    <message>
        <source>No password was given; nothing was done.</source>
        <translation>Es wurde kein Passwort angegeben; es wurde nichts getan.</translation>
    </message>
</context>
<context>
    <name>ContactBook</name>
    <message>
        <source>Slot %1</source>
        <extracomment>one of the six contact lists, called by its number</extracomment>
        <translation>Liste %1</translation>
    </message>
</context>
<context>
    <name>ContactFile</name>
    <message>
        <source>line %1 could not be read: %2</source>
        <translation>Zeile %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends after line 1, before the first record</source>
        <translation>die Datei endet nach Zeile 1, vor dem ersten Datensatz</translation>
    </message>
    <message>
        <source>the file ends after line %1, after record %2 of %3</source>
        <translation>die Datei endet nach Zeile %1, nach Datensatz %2 von %3</translation>
    </message>
    <message>
        <source>the file ends after line %1, inside record %2</source>
        <translation>die Datei endet nach Zeile %1, mitten in Datensatz %2</translation>
    </message>
    <message>
        <source>line %1 has no line end: the file was cut short</source>
        <translation>Zeile %1 hat kein Zeilenende: Die Datei wurde abgeschnitten</translation>
    </message>
    <message>
        <source>line %1 holds a byte that no stored text contains</source>
        <translation>Zeile %1 enthält ein Byte, das in keinem gespeicherten Text vorkommt</translation>
    </message>
    <message>
        <source>the file goes on after line %1, the last line of a contact file</source>
        <translation>die Datei geht nach Zeile %1 weiter, der letzten Zeile einer Kontaktdatei</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the password cannot be stored</source>
        <translation>das Passwort kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a value cannot be stored</source>
        <translation>ein Wert kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>Add a &amp;phone, e-mail or birthday</source>
        <translation>Telefon, E-Mail oder Geburtstag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation>&amp;Rückgängig: %1	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Shift+Z</source>
        <translation>&amp;Wiederherstellen: %1	Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Wiederherstellen	Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>import of %1</source>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>Export contacts as vCard &amp;4.0...</source>
        <translation>Kontakte als vCard &amp;4.0 exportieren...</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Google Contacts...</source>
        <translation>Kontakte als CSV für &amp;Google Kontakte exportieren...</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Outlook...</source>
        <translation>Kontakte als CSV für &amp;Outlook exportieren...</translation>
    </message>
    <message>
        <source>Nothing was imported from %1: the password of %2 was not given.</source>
        <translation>Aus %1 wurde nichts importiert: Das Passwort von %2 wurde nicht angegeben.</translation>
    </message>
    <message>
        <source>rename of %1 to %2</source>
        <translation>Umbenennen von %1 in %2</translation>
    </message>
    <message>
        <source>update of %1</source>
        <translation>Ändern von %1</translation>
    </message>
    <message>
        <source>adding of %1</source>
        <translation>Hinzufügen von %1</translation>
    </message>
    <message>
        <source>delete of %1</source>
        <translation>Löschen von %1</translation>
    </message>
    <message>
        <source>Empty the boxes for a new contact (Ctrl+N)</source>
        <translation>Felder für einen neuen Kontakt leeren (Strg+N)</translation>
    </message>
    <message>
        <source>Store the boxes as a contact (Alt+U)</source>
        <translation>Felder als Kontakt speichern (Alt+Ä)</translation>
    </message>
    <message>
        <source>Delete the contact (Delete in the name list)</source>
        <translation>Kontakt löschen (Entf in der Namensliste)</translation>
    </message>
    <message>
        <source>Search the open slot (Ctrl+F)</source>
        <translation>Geöffnete Liste durchsuchen (Strg+F)</translation>
    </message>
    <message>
        <source>About Dexmoor (F1)</source>
        <translation>Über Dexmoor (F1)</translation>
    </message>
    <message>
        <source>Set the slot&apos;s password (Alt+P)</source>
        <translation>Passwort der Liste festlegen (Alt+P)</translation>
    </message>
    <message>
        <source>Import contacts from a file (Alt+I)</source>
        <translation>Kontakte aus einer Datei importieren (Alt+I)</translation>
    </message>
    <message>
        <source>Save the open slot (Ctrl+S)</source>
        <translation>Geöffnete Liste speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save and exit (Ctrl+Q)</source>
        <translation>Speichern und beenden (Strg+Q)</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Contacts</source>
        <extracomment>The caption over the list of names: the contacts of the open slot.</extracomment>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>The boxes are locked against typing (a check box, not a state of the file).</extracomment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>A button: empties the boxes for a new contact.</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <extracomment>A button (a verb): stores the boxes as the contact.</extracomment>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button (a verb): deletes the contact.</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <extracomment>A button: sets the slot&apos;s password.</extracomment>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Sp&amp;eichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A button: saves and ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation>Listenname</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts</source>
        <translation>
            <numerusform>%n Kontakt</numerusform>
            <numerusform>%n Kontakte</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Click the slot button to try again.</source>
        <translation>Falsches Passwort. Klicken Sie auf die Schaltfläche der Liste, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>slot state</comment>
        <extracomment>Said of the slot button whose slot is open now (an adjective, not the command).</extracomment>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>Store the changes to this contact?</source>
        <translation>Änderungen an diesem Kontakt speichern?</translation>
    </message>
    <message>
        <source>Store the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Dexmoor (%1)</source>
        <extracomment>The main window&apos;s title: the program and the open slot.</extracomment>
        <translation>Dexmoor (%1)</translation>
    </message>
    <message>
        <source>Enter the password for %1</source>
        <translation>Geben Sie das Passwort für %1 ein</translation>
    </message>
    <message>
        <source>the file is there but cannot be opened (%1), so it is not written over</source>
        <translation>die Datei ist vorhanden, kann aber nicht geöffnet werden (%1); daher wird sie nicht überschrieben</translation>
    </message>
    <message>
        <source>Could not save %1 to %2: %3. Nothing on disk was changed.</source>
        <translation>%1 konnte nicht in %2 gespeichert werden: %3. Auf dem Datenträger wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>You are not authorized to import contacts<byte value="xd"/>into this file.</source>
        <translation>Sie sind nicht berechtigt, Kontakte<byte value="xd"/>in diese Datei zu importieren.</translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.CON *.con);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;Dexmoor contact files (*.CON *.con);;All files (*)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv *.CON *.con);;vCard-Dateien (*.vcf *.vcard);;CSV-Dateien (*.csv);;Dexmoor-Kontaktdateien (*.CON *.con);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 enthält keine Kontakte zum Importieren.</translation>
    </message>
    <message>
        <source>Enter the password of %1</source>
        <translation>Geben Sie das Passwort von %1 ein</translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Das ist nicht das Passwort von %1. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation>Kontakte werden gelesen ...</translation>
    </message>
    <message>
        <source>Export contacts as &amp;vCard...</source>
        <translation>Kontakte als &amp;vCard exportieren...</translation>
    </message>
    <message>
        <source>Export contacts as &amp;CSV...</source>
        <translation>Kontakte als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>You are not authorized to export the<byte value="xd"/>contacts of this file.</source>
        <translation>Sie sind nicht berechtigt, die Kontakte<byte value="xd"/>dieser Datei zu exportieren.</translation>
    </message>
    <message>
        <source>The slot holds no contacts to export.</source>
        <translation>Die Liste enthält keine Kontakte zum Exportieren.</translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation>Kontakte exportieren</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>Export nach %1 fehlgeschlagen: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts to %1.</source>
        <translation>
            <numerusform>%n Kontakt nach %1 exportiert.</numerusform>
            <numerusform>%n Kontakte nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Update </source>
        <translation> Bitte geben Sie einen Kontaktnamen zum Ändern ein </translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and puts these details into the contact %2 that exists.</source>
        <translation>%1 in %2 umbenennen? „Nein“ behält %1 und übernimmt diese Angaben in den vorhandenen Kontakt %2.</translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and adds %2 as a new contact.</source>
        <translation>%1 in %2 umbenennen? „Nein“ behält %1 und fügt %2 als neuen Kontakt hinzu.</translation>
    </message>
    <message>
        <source>A contact named %1 exists. Replace its details with these?</source>
        <translation>Es gibt bereits einen Kontakt namens %1. Seine Angaben durch diese ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts, as many as a slot can. Delete one to make room for &quot;%2&quot;.</source>
        <translation>
            <numerusform>%1 enthält %n Kontakt, so viele, wie eine Liste fassen kann. Löschen Sie einen, um Platz für „%2“ zu schaffen.</numerusform>
            <numerusform>%1 enthält %n Kontakte, so viele, wie eine Liste fassen kann. Löschen Sie einen, um Platz für „%2“ zu schaffen.</numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Delete </source>
        <translation> Bitte geben Sie einen Kontaktnamen zum Löschen ein </translation>
    </message>
    <message>
        <source>Delete %1? The changes typed into the boxes are dropped.</source>
        <translation>%1 löschen? Die in die Felder eingegebenen Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>No contact is named %1. Empty the boxes? The changes typed into them are dropped.</source>
        <translation>Es gibt keinen Kontakt namens %1. Die Felder leeren? Die darin eingegebenen Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold a line break.</source>
        <translation>Die Liste wurde nicht umbenannt: Ein Name darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold these characters: %1</source>
        <translation>Die Liste wurde nicht umbenannt: Ein Name darf diese Zeichen nicht enthalten: %1</translation>
    </message>
    <message>
        <source>%1 listing saved as %2.Con</source>
        <extracomment>%1 is the slot&apos;s name, %2 its file&apos;s name without the extension (&quot;.Con&quot; is not translated).</extracomment>
        <translation>Liste %1 als %2.Con gespeichert</translation>
    </message>
    <message>
        <source>You are not authorized to change the<byte value="xd"/>password on this file.</source>
        <translation>Sie sind nicht berechtigt, das Passwort<byte value="xd"/>dieser Datei zu ändern.</translation>
    </message>
    <message>
        <source>The password could not be set: there was not enough memory. The old password stays.</source>
        <translation>Das Passwort konnte nicht festgelegt werden: Es war nicht genug Speicher frei. Das alte Passwort bleibt bestehen.</translation>
    </message>
    <message>
        <source>Enter new password for %1<byte value="xd"/>(or press ENTER for no password)</source>
        <translation>Geben Sie das neue Passwort für %1 ein<byte value="xd"/>(oder drücken Sie die Eingabetaste für kein Passwort)</translation>
    </message>
    <message>
        <source>Enter the new password for %1 again</source>
        <translation>Geben Sie das neue Passwort für %1 erneut ein</translation>
    </message>
    <message>
        <source>The two passwords differ. The password was not changed.</source>
        <translation>Die beiden Passwörter stimmen nicht überein. Das Passwort wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Dexmoor %1<byte value="xd"/>A small address book of six contact lists.<byte value="xd"/><byte value="xd"/>The contact files are kept in<byte value="xd"/>%2</source>
        <extracomment>The About message: %1 is the program&apos;s version, %2 the folder of the contact files.</extracomment>
        <translation>Dexmoor %1<byte value="xd"/>Ein kleines Adressbuch mit sechs Kontaktlisten.<byte value="xd"/><byte value="xd"/>Die Kontaktdateien liegen in<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Pr&amp;int...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>You are not authorized to print the<byte value="xd"/>contacts of this file.</source>
        <translation>Sie sind nicht berechtigt, die Kontakte<byte value="xd"/>dieser Datei zu drucken.</translation>
    </message>
    <message>
        <source>The list holds no contacts to print.</source>
        <translation>Die Namensliste enthält keine Kontakte zum Drucken.</translation>
    </message>
    <message>
        <source>Could not print %1: %2.</source>
        <translation>%1 konnte nicht gedruckt werden: %2.</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>Exported the pages of %n contacts to %1.</source>
        <translation>
            <numerusform>Die Seiten von %n Kontakt wurden nach %1 exportiert.</numerusform>
            <numerusform>Die Seiten von %n Kontakten wurden nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>eine Zelle in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>it holds no header line</source>
        <translation>sie enthält keine Kopfzeile</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>die beschädigte Datei konnte für eine Sicherungskopie nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1 (%2)</source>
        <translation>die beschädigte Datei konnte nicht als %1 aufbewahrt werden (%2)</translation>
    </message>
</context>
<context>
    <name>DavTransport</name>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds that may have a fraction (&quot;1.5&quot;)</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>the server closed the connection before its answer was complete</source>
        <translation>der Server hat die Verbindung geschlossen, bevor seine Antwort vollständig war</translation>
    </message>
    <message>
        <source>the server closed the connection without answering</source>
        <translation>der Server hat die Verbindung ohne Antwort geschlossen</translation>
    </message>
    <message>
        <source>the server could not be reached (%1)</source>
        <translation>der Server ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>the server sent nothing for %1</source>
        <translation>der Server hat %1 lang nichts gesendet</translation>
    </message>
    <message>
        <source>the connection failed (%1)</source>
        <translation>die Verbindung ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>this is not a server address</source>
        <translation>dies ist keine Serveradresse</translation>
    </message>
    <message>
        <source>plain http is accepted only for this computer itself; use an https address</source>
        <translation>einfaches http ist nur für diesen Rechner selbst erlaubt; verwenden Sie eine https-Adresse</translation>
    </message>
    <message>
        <source>only https addresses are accepted</source>
        <translation>nur https-Adressen sind erlaubt</translation>
    </message>
    <message>
        <source>the sync was cancelled</source>
        <translation>die Synchronisation wurde abgebrochen</translation>
    </message>
    <message>
        <source>the server sent Dexmoor on to another host (%1), which was refused</source>
        <translation>der Server hat Dexmoor an einen anderen Rechner (%1) weitergeleitet; das wurde abgelehnt</translation>
    </message>
    <message>
        <source>the server did not complete its answer within %1</source>
        <translation>der Server hat seine Antwort nicht innerhalb von %1 abgeschlossen</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1, more than Dexmoor reads</source>
        <translation>die Antwort des Servers ist größer als %1, mehr als Dexmoor liest</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>die Antwort des Servers ist zu groß</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused (%1)</source>
        <translation>das Zertifikat des Servers wurde abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the server redirects too often or to no valid address</source>
        <translation>der Server leitet zu oft oder an keine gültige Adresse weiter</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailKinds</name>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>a postal address</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <extracomment>a wedding or other anniversary, a date of the contact&apos;s</extracomment>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Berufsbezeichnung</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>the contact&apos;s free-text note (a noun)</extracomment>
        <translation>Notiz</translation>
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
        <translation>Weitere Angaben</translation>
    </message>
</context>
<context>
    <name>DetailsArea</name>
    <message>
        <source>Other details</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>The label of a phone number or e-mail address added by hand (not home, not work).</extracomment>
        <translation>andere</translation>
    </message>
    <message>
        <source>(a picture that cannot be shown)</source>
        <translation>(ein Bild, das nicht angezeigt werden kann)</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>A button (a verb): removes the photo.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation>Telefon hinzufügen</translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Add birthday</source>
        <translation>Geburtstag hinzufügen</translation>
    </message>
    <message>
        <source>%1 %2 label</source>
        <translation>Bezeichnung %1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation>%1 %2 entfernen</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>How a date is typed: year, month and day, as digits (the box reads this order only).</extracomment>
        <translation>JJJJ-MM-TT</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 holds no contacts to export.</source>
        <translation>%1 enthält keine Kontakte zum Exportieren.</translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation>Export nach %1 fehlgeschlagen: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 has a password and was not searched.</source>
        <translation>%1 hat ein Passwort und wurde nicht durchsucht.</translation>
    </message>
    <message>
        <source>Exported 1 contact of %1 to %2.</source>
        <extracomment>%1 is the slot, %2 the file</extracomment>
        <translation>1 Kontakt aus %1 nach %2 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts of %1 to %2.</source>
        <translation>
            <numerusform>%n Kontakt aus %1 nach %2 exportiert.</numerusform>
            <numerusform>%n Kontakte aus %1 nach %2 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the person to ask for at a company</extracomment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Voice #</source>
        <extracomment>the number to call; # stands for &quot;number&quot;</extracomment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax #</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Data #</source>
        <extracomment>the number of a modem or data line</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Street Address 2</source>
        <translation>Anschrift 2</translation>
    </message>
    <message>
        <source>Street Address 3</source>
        <translation>Anschrift 3</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>the products or services a contact deals in</extracomment>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Products 2</source>
        <translation>Produkte 2</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <extracomment>an e-mail address</extracomment>
        <translation>E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>FileProcedures</name>
    <message>
        <source>The slot is open without contacts.</source>
        <translation>Die Liste ist ohne Kontakte geöffnet.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1; the contacts read before it are open.</source>
        <translation>Das Lesen endete bei Zeile %1; die bis dahin gelesenen Kontakte sind geöffnet.</translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation>Das Lesen endete bei Zeile %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3 Before the file is saved over, it is kept as %4.</source>
        <translation>%1 konnte nicht gelesen werden: %2. %3 Bevor die Datei überschrieben wird, wird sie als %4 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The slot is open without contacts, and it cannot be saved until the file can be opened.</source>
        <translation>%1 kann nicht geöffnet werden: %2. Die Liste ist ohne Kontakte geöffnet und kann erst gespeichert werden, wenn sich die Datei öffnen lässt.</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation>sie ist eine symbolische Verknüpfung auf das nicht vorhandene Ziel %1</translation>
    </message>
    <message>
        <source>A save that was cut short left %1. It is newer than the contact file and may hold the last changes, so it is kept there.</source>
        <translation>Ein abgebrochenes Speichern hat %1 hinterlassen. Die Datei ist neuer als die Kontaktdatei und enthält vielleicht die letzten Änderungen; daher bleibt sie dort erhalten.</translation>
    </message>
    <message>
        <source>a file name that cannot be used</source>
        <translation>ein Dateiname, der nicht verwendet werden kann</translation>
    </message>
    <message>
        <source>They name %1 as the open file but not its slot, so %2 is open instead, with its own file %3.</source>
        <translation>Darin ist %1 als geöffnete Datei genannt, aber nicht deren Liste; daher ist stattdessen %2 mit ihrer eigenen Datei %3 geöffnet.</translation>
    </message>
    <message>
        <source>The open file they name, %1, is not the file of %2, the slot they name as open, so %3 is open instead, with its own file %4.</source>
        <translation>Die darin genannte geöffnete Datei %1 ist nicht die Datei von %2, der als geöffnet genannten Liste; daher ist stattdessen %3 mit ihrer eigenen Datei %4 geöffnet.</translation>
    </message>
    <message>
        <source>The settings in %1 do not agree on the open slot.</source>
        <translation>Die Einstellungen in %1 widersprechen sich bei der geöffneten Liste.</translation>
    </message>
    <message>
        <source>The settings in %1 could not be read: %2.</source>
        <translation>Die Einstellungen in %1 konnten nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>None of them is used.</source>
        <translation>Keine davon wird verwendet.</translation>
    </message>
    <message>
        <source>What comes before line %1 is used.</source>
        <translation>Verwendet wird, was vor Zeile %1 steht.</translation>
    </message>
    <message>
        <source>Before the settings are written again, the file is kept as %1.</source>
        <translation>Bevor die Einstellungen neu geschrieben werden, wird die Datei als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. The contacts open with what %3 holds, without their further numbers, addresses and other details.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Die Kontakte werden mit dem Inhalt von %3 geöffnet, ohne ihre weiteren Nummern, Adressen und sonstigen Angaben.</translation>
    </message>
    <message>
        <source>The file is kept as %1 before anything is saved.</source>
        <translation>Bevor etwas gespeichert wird, wird die Datei als %1 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1 changed outside Dexmoor: they show what the file holds now.</source>
        <translation>
            <numerusform>%n Kontakt in %1 wurde außerhalb von Dexmoor geändert: Er zeigt, was die Datei jetzt enthält.</numerusform>
            <numerusform>%n Kontakte in %1 wurden außerhalb von Dexmoor geändert: Sie zeigen, was die Datei jetzt enthält.</numerusform>
        </translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that is in %1.</source>
        <translation>Was Dexmoor darüber hinaus dazu aufbewahrt hat, steht in %1.</translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that stays in %1 until the next save (%2).</source>
        <translation>Was Dexmoor darüber hinaus dazu aufbewahrt hat, bleibt bis zum nächsten Speichern in %1 (%2).</translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: %2. The window&apos;s place, the open slot, the lock box and the slot names of this run are not kept for the next start.</source>
        <translation>Die Einstellungen in %1 konnten nicht geschrieben werden: %2. Fensterposition, geöffnete Liste, Sperre und Listennamen dieser Sitzung bleiben für den nächsten Start nicht erhalten.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported into %1: %2 new, %3 completed.</source>
        <translation>In %1 importiert: %2 neu, %3 ergänzt.</translation>
    </message>
    <message>
        <source>Kept with their values here: %1.</source>
        <translation>Mit ihren Werten hier beibehalten: %1.</translation>
    </message>
    <message>
        <source>Already there: %1.</source>
        <translation>Bereits vorhanden: %1.</translation>
    </message>
    <message>
        <source>Did not fit, the slot being full: %1.</source>
        <translation>Kein Platz mehr, da die Liste voll ist: %1.</translation>
    </message>
    <message>
        <source>Left out for want of a name: %1.</source>
        <translation>Mangels Namen ausgelassen: %1.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2 (line %3). Nothing was changed.</source>
        <translation>%1 konnte nicht importiert werden: %2 (Zeile %3). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>%1 konnte nicht importiert werden: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation>Passwort von %1: </translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation>Das ist nicht das Passwort von %1. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation>%1 enthält keine Kontakte zum Importieren.</translation>
    </message>
    <message>
        <source>Not listed: %1 that would not fit, the slot being full.</source>
        <translation>Nicht aufgeführt: %1, für die kein Platz mehr wäre, da die Liste voll ist.</translation>
    </message>
    <message>
        <source>Not listed: %1 more without a name.</source>
        <translation>Nicht aufgeführt: %1 weitere ohne Namen.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>The file&apos;s columns are not ones Dexmoor knows. Choose the column for each field:</source>
        <translation>Dexmoor kennt die Spalten der Datei nicht. Wählen Sie für jedes Feld die Spalte:</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field that takes no column of the file.</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Take the file&apos;s &amp;values wherever they differ</source>
        <translation>Bei Unterschieden die &amp;Werte der Datei übernehmen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers of the import preview.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>File&apos;s values</source>
        <translation>Werte der Datei</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Angaben</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>take</source>
        <extracomment>A check box in a row of the import preview: take the file&apos;s values (a verb).</extracomment>
        <translation>übernehmen</translation>
    </message>
</context>
<context>
    <name>ImportWording</name>
    <message>
        <source>the card at line %1 has no END:VCARD: it was read up to where the next card begins</source>
        <translation>der Karte in Zeile %1 fehlt END:VCARD: Sie wurde bis zum Beginn der nächsten Karte gelesen</translation>
    </message>
    <message>
        <source>kept with the contact: %1</source>
        <translation>beim Kontakt aufbewahrt: %1</translation>
    </message>
    <message>
        <source>%1 here %2, in the file %3</source>
        <translation>%1 hier %2, in der Datei %3</translation>
    </message>
    <message>
        <source>takes the file&apos;s values: %1</source>
        <translation>übernimmt die Werte der Datei: %1</translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation>weicht ab: %1</translation>
    </message>
    <message>
        <source>fills %1</source>
        <extracomment>The fields an imported contact fills in the existing one: &quot;fills Voice #, Fax #&quot;.</extracomment>
        <translation>füllt %1</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A contact without a name is shown by what it holds first.</extracomment>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A contact that holds nothing at all.</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>What happens to an imported contact: it is added as a new one.</extracomment>
        <translation>neu</translation>
    </message>
    <message>
        <source>completes the existing contact</source>
        <translation>ergänzt den vorhandenen Kontakt</translation>
    </message>
    <message>
        <source>differs from the existing contact</source>
        <translation>weicht vom vorhandenen Kontakt ab</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>bereits vorhanden</translation>
    </message>
    <message>
        <source>not imported: no name</source>
        <translation>nicht importiert: kein Name</translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>The import preview&apos;s count of contacts that are added as new ones.</extracomment>
        <translation>
            <numerusform>%n neu</numerusform>
            <numerusform>%n neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete existing contacts</source>
        <translation>
            <numerusform>%n ergänzt einen vorhandenen Kontakt</numerusform>
            <numerusform>%n ergänzen vorhandene Kontakte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differ from existing contacts</source>
        <translation>
            <numerusform>%n weicht von einem vorhandenen Kontakt ab</numerusform>
            <numerusform>%n weichen von vorhandenen Kontakten ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation>
            <numerusform>%n bereits vorhanden</numerusform>
            <numerusform>%n bereits vorhanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a name</source>
        <translation>
            <numerusform>%n ohne Namen</numerusform>
            <numerusform>%n ohne Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts: %2.</source>
        <translation>
            <numerusform>%1 enthält %n Kontakt: %2.</numerusform>
            <numerusform>%1 enthält %n Kontakte: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changes until you choose Import.</source>
        <translation>Es ändert sich nichts, bis Sie „Importieren“ wählen.</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Es würde sich nichts ändern.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n contacts: %1 new, %2 completed.</source>
        <translation>
            <numerusform>%n Kontakt importiert: %1 neu, %2 ergänzt.</numerusform>
            <numerusform>%n Kontakte importiert: %1 neu, %2 ergänzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts took the file&apos;s values where they differed.</source>
        <translation>
            <numerusform>%n Kontakt hat bei Unterschieden die Werte der Datei übernommen.</numerusform>
            <numerusform>%n Kontakte haben bei Unterschieden die Werte der Datei übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contacts kept their values where the file&apos;s differ.</source>
        <translation>
            <numerusform>%n Kontakt hat bei Unterschieden zur Datei seine Werte behalten.</numerusform>
            <numerusform>%n Kontakte haben bei Unterschieden zur Datei ihre Werte behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already there.</source>
        <translation>
            <numerusform>%n Kontakt war bereits vorhanden.</numerusform>
            <numerusform>%n Kontakte waren bereits vorhanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit: the slot holds %1.</source>
        <translation>
            <numerusform>%n Kontakt passte nicht: Die Liste enthält %1.</numerusform>
            <numerusform>%n Kontakte passten nicht: Die Liste enthält %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not imported: they have no name.</source>
        <translation>
            <numerusform>%n Kontakt wurde nicht importiert: Er hat keinen Namen.</numerusform>
            <numerusform>%n Kontakte wurden nicht importiert: Sie haben keinen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more contacts without a name are not listed.</source>
        <translation>
            <numerusform>%n weiterer Kontakt ohne Namen wird nicht aufgeführt.</numerusform>
            <numerusform>%n weitere Kontakte ohne Namen werden nicht aufgeführt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not fit and are not listed</source>
        <translation>
            <numerusform>%n passt nicht und wird nicht aufgeführt</numerusform>
            <numerusform>%n passen nicht und werden nicht aufgeführt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterchangeCommands</name>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation>%1 konnte nicht importiert werden: %2. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>KeychainCredentials</name>
    <message>
        <source>no password is stored for this link</source>
        <translation>für diese Verbindung ist kein Passwort gespeichert</translation>
    </message>
    <message>
        <source>the secret store did not answer (%1)</source>
        <translation>der Passwortspeicher hat nicht geantwortet (%1)</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link %1 to a CardDAV address book</source>
        <translation>%1 mit einem CardDAV-Adressbuch verbinden</translation>
    </message>
    <message>
        <source>The address of your contacts server (https), and your user name and password there.</source>
        <translation>Die Adresse Ihres Kontakte-Servers (https) sowie Ihr Benutzername und Ihr Passwort dort.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <extracomment>The address of the CardDAV server.</extracomment>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Find address books</source>
        <translation>Adressbücher &amp;finden</translation>
    </message>
</context>
<context>
    <name>MemoryCredentials</name>
    <message>
        <source>no secret store is running</source>
        <translation>es läuft kein Passwortspeicher</translation>
    </message>
    <message>
        <source>no password is stored for this link</source>
        <translation>für diese Verbindung ist kein Passwort gespeichert</translation>
    </message>
</context>
<context>
    <name>PasswordLine</name>
    <message>
        <source>the password cannot be stored</source>
        <translation>das Passwort kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation>die beschädigte Datei konnte für eine Sicherungskopie nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the damaged file&apos;s password could not be made safe for its copy</source>
        <translation>das Passwort der beschädigten Datei konnte für deren Kopie nicht gesichert werden</translation>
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
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation>der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 in</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 x %3, %4 Zoll</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 mm</source>
        <comment>paper, columns x rows, label size</comment>
        <translation>%1, %2 x %3, %4 mm</translation>
    </message>
    <message>
        <source>the print part of Dexmoor cannot be loaded (%1)</source>
        <translation>das Druckmodul von Dexmoor kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the print part of Dexmoor is not the one this program was built with</source>
        <translation>das Druckmodul von Dexmoor passt nicht zu dieser Programmversion</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print %1</source>
        <translation>%1 drucken</translation>
    </message>
    <message>
        <source>Phone list</source>
        <translation>Telefonliste</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karteikarten</translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation>Adressetiketten</translation>
    </message>
    <message>
        <source>The first unused label of a sheet used before, counted along the rows from the top left</source>
        <translation>Das erste unbenutzte Etikett eines bereits verwendeten Bogens, zeilenweise von links oben gezählt</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>Label &amp;sheet:</source>
        <translation>Etiketten&amp;bogen:</translation>
    </message>
    <message>
        <source>&amp;First label:</source>
        <translation>&amp;Erstes Etikett:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message numerus="yes">
        <source>Pages: %n</source>
        <extracomment>How many pages the chosen layout prints.</extracomment>
        <translation>
            <numerusform>Seite: %n</numerusform>
            <numerusform>Seiten: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Dexmoor is already running.</source>
        <translation>Dexmoor läuft bereits.</translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files and does not answer: a command waiting for a password at a terminal, perhaps.</source>
        <translation>Ein anderes Dexmoor hat die Kontaktdateien geöffnet und antwortet nicht: vielleicht ein Befehl, der in einem Terminal auf ein Passwort wartet.</translation>
    </message>
</context>
<context>
    <name>RequestSocket</name>
    <message>
        <source>The request was not understood.</source>
        <translation>Die Anfrage wurde nicht verstanden.</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Password of %1: </source>
        <translation>Passwort von %1: </translation>
    </message>
    <message>
        <source>That is not the password of %1.</source>
        <translation>Das ist nicht das Passwort von %1.</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the link leads to %1, which does not exist</source>
        <translation>die Verknüpfung zeigt auf das nicht vorhandene Ziel %1</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Search Areas</source>
        <translation>Suchbereiche</translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>A search area: the contacts&apos; names and contact persons.</extracomment>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>A search area: the street address lines.</extracomment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>A search area: the two lines of products a contact deals in.</extracomment>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Internet</source>
        <extracomment>A search area: the internet (e-mail or web) address.</extracomment>
        <translation>Internet</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the search window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found</source>
        <translation>
            <numerusform>%n Kontakt gefunden</numerusform>
            <numerusform>%n Kontakte gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>the network part of Dexmoor cannot be loaded (%1)</source>
        <translation>das Netzwerkmodul von Dexmoor kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>the network part of Dexmoor is not the one this program was built with</source>
        <translation>das Netzwerkmodul von Dexmoor passt nicht zu dieser Programmversion</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends before line %1</source>
        <translation>die Datei endet vor Zeile %1</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>Zeile %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>line %1 is not a number</source>
        <translation>Zeile %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1 is not a whole number</source>
        <translation>Zeile %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>line %1 holds characters that cannot be stored</source>
        <translation>Zeile %1 enthält Zeichen, die nicht gespeichert werden können</translation>
    </message>
    <message>
        <source>line %1 holds a line break</source>
        <translation>Zeile %1 enthält einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <source>%1 holds %2 fields instead of %3</source>
        <translation>%1 enthält %2 Felder statt %3</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the entry is not a card&apos;s record</source>
        <translation>der Eintrag beschreibt keine Karte</translation>
    </message>
    <message>
        <source>the entry names no record from 1 to %1</source>
        <translation>der Eintrag nennt keinen Datensatz von 1 bis %1</translation>
    </message>
    <message>
        <source>the entry names no card on the server</source>
        <translation>der Eintrag nennt keine Karte auf dem Server</translation>
    </message>
    <message>
        <source>the list of synced fields</source>
        <translation>die Liste der synchronisierten Felder</translation>
    </message>
    <message>
        <source>the server&apos;s values kept over a conflict</source>
        <translation>die bei einem Konflikt aufbewahrten Werte des Servers</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>die Datei ist viel zu groß</translation>
    </message>
    <message>
        <source>the file is not a sync record Dexmoor can read (%1)</source>
        <translation>die Datei ist kein Synchronisationsprotokoll, das Dexmoor lesen kann (%1)</translation>
    </message>
    <message>
        <source>the file has a format Dexmoor does not know</source>
        <translation>die Datei hat ein Format, das Dexmoor nicht kennt</translation>
    </message>
    <message>
        <source>the file names no address book</source>
        <translation>die Datei nennt kein Adressbuch</translation>
    </message>
    <message>
        <source>the card is named by an earlier entry too</source>
        <translation>die Karte wird auch von einem früheren Eintrag genannt</translation>
    </message>
    <message>
        <source>record %1 is linked by an earlier entry too</source>
        <translation>Datensatz %1 ist auch mit einem früheren Eintrag verknüpft</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>This copy of Dexmoor does not take such requests.</source>
        <translation>Dieses Dexmoor nimmt solche Anfragen nicht an.</translation>
    </message>
</context>
<context>
    <name>SlotCompanion</name>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>SlotMenus</name>
    <message>
        <source>&amp;Sync now: see what waits for you...</source>
        <translation>&amp;Jetzt synchronisieren: Anstehendes ansehen...</translation>
    </message>
    <message>
        <source>Sync &amp;automatically</source>
        <translation>&amp;Automatisch synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Link to a CardDAV address book...</source>
        <translation>Mit einem CardDAV-Adressbuch &amp;verbinden...</translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation>&amp;Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <extracomment>A menu command: ends the slot&apos;s link to its address book.</extracomment>
        <translation>Verbindung &amp;trennen</translation>
    </message>
</context>
<context>
    <name>SlotSync</name>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1 is linked to %2. Link it to another address book instead?</source>
        <translation>%1 ist mit %2 verbunden. Stattdessen mit einem anderen Adressbuch verbinden?</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1 has a link to an address book, kept in %2, but that file could not be read: %3. Link %1 anew and replace that file?</source>
        <translation>%1 hat eine Verbindung zu einem Adressbuch, gespeichert in %2, aber diese Datei konnte nicht gelesen werden: %3. %1 neu verbinden und diese Datei ersetzen?</translation>
    </message>
    <message>
        <source>Could not link %1</source>
        <translation>%1 konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation>Adressbücher werden gesucht ...</translation>
    </message>
    <message>
        <source>The server has no address book for %1. Make one there first, then link again.</source>
        <translation>Der Server hat kein Adressbuch für %1. Legen Sie dort zuerst eines an und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is linked to %2. &quot;Sync now&quot; on its button&apos;s menu brings both in step.</source>
        <translation>%1 ist mit %2 verbunden. „Jetzt synchronisieren“ im Menü der zugehörigen Schaltfläche gleicht beide ab.</translation>
    </message>
    <message>
        <source><byte value="xd"/>No secret store is running on this desktop, so the password was not kept: Dexmoor asks for it at each sync.</source>
        <translation><byte value="xd"/>Auf diesem Desktop läuft kein Passwortspeicher, daher wurde das Passwort nicht gespeichert: Dexmoor fragt bei jeder Synchronisation danach.</translation>
    </message>
    <message>
        <source>its address book</source>
        <translation>ihrem Adressbuch</translation>
    </message>
    <message>
        <source>Unlink %1 from %2? Its contacts stay here and on the server; they are no longer synced.</source>
        <translation>Verbindung von %1 mit %2 trennen? Die Kontakte bleiben hier und auf dem Server erhalten; sie werden nicht mehr synchronisiert.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Its link is kept in %1, which could not be read (%2); unlinking removes that file.</source>
        <translation><byte value="xd"/>Die Verbindung ist in der Datei %1 gespeichert, die nicht gelesen werden konnte (%2); das Trennen entfernt diese Datei.</translation>
    </message>
    <message>
        <source>%1 could not be unlinked: %2 could not be removed (%3). It stays linked.</source>
        <translation>Die Verbindung von %1 konnte nicht getrennt werden: %2 konnte nicht entfernt werden (%3). Sie bleibt bestehen.</translation>
    </message>
    <message>
        <source>The server %1 sends Dexmoor on to another server, %2. Follow it there, with your user name and password?</source>
        <translation>Der Server %1 leitet Dexmoor an einen anderen Server weiter, %2. Dorthin folgen, mit Ihrem Benutzernamen und Passwort?</translation>
    </message>
    <message>
        <source>A sync is running. Wait for it to end first.</source>
        <translation>Eine Synchronisation läuft. Warten Sie zuerst, bis sie beendet ist.</translation>
    </message>
    <message>
        <source>%1 is locked by its password. Open it with its password first; then it can be linked and synced.</source>
        <translation>%1 ist durch ein Passwort gesperrt. Öffnen Sie die Liste zuerst mit ihrem Passwort; dann kann sie verbunden und synchronisiert werden.</translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation>%1 konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book. Choose &quot;Link to a CardDAV address book...&quot; first.</source>
        <translation>%1 ist mit keinem Adressbuch verbunden. Wählen Sie zuerst „Mit einem CardDAV-Adressbuch verbinden...“.</translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3), and a sync from part of it would delete the rest on the server.</source>
        <translation>%1 wurde nicht synchronisiert: Die Datei %2 ließ sich nicht bis zum Ende lesen (Zeile %3), und eine Synchronisation mit nur einem Teil davon würde den Rest auf dem Server löschen.</translation>
    </message>
    <message>
        <source>Syncing %1 with %2...</source>
        <translation>%1 wird mit %2 synchronisiert ...</translation>
    </message>
    <message>
        <source>Server password of %1 on %2</source>
        <translation>Serverpasswort von %1 auf %2</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation>%1 konnte nicht mit %2 synchronisiert werden</translation>
    </message>
    <message>
        <source>Nothing was synced: %1 and %2 stay as they were.</source>
        <translation>Es wurde nichts synchronisiert: %1 und %2 bleiben unverändert.</translation>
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
            <numerusform>%n Eintrag in %1 konnte nicht gelesen werden: %2. Dieser Kontakt wurde anhand seines Namens erneut seiner Karte auf dem Server zugeordnet.</numerusform>
            <numerusform>%n Einträge in %1 konnten nicht gelesen werden: %2. Diese Kontakte wurden anhand ihrer Namen erneut ihren Karten auf dem Server zugeordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation><byte value="xd"/>Das Protokoll dieser Synchronisation konnte nicht geschrieben werden (%1); die nächste Synchronisation vergleicht beide Seiten erneut.</translation>
    </message>
    <message>
        <source>A sync is running. Cancel it? Nothing of it is kept here; the next sync picks up where it stopped.</source>
        <translation>Eine Synchronisation läuft. Abbrechen? Hier wird nichts davon übernommen; die nächste Synchronisation setzt dort fort, wo sie aufgehört hat.</translation>
    </message>
    <message>
        <source>The sync was cancelled. Nothing here was changed; the next sync picks up where it stopped.</source>
        <translation>Die Synchronisation wurde abgebrochen. Hier wurde nichts geändert; die nächste Synchronisation setzt dort fort, wo sie aufgehört hat.</translation>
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
        <translation>%1.<byte value="xd"/>Hier wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is being synced by a Dexmoor command (dexmoor --sync). Try again when it has ended.</source>
        <translation>%1 wird gerade von einem Dexmoor-Befehl (dexmoor --sync) synchronisiert. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Could not save %1: %2. Nothing on disk was changed.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Auf dem Datenträger wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No slot is named &quot;%1&quot;: name a slot by its number (1 to 6) or by its name.</source>
        <translation>Keine Liste heißt „%1“: Geben Sie eine Liste mit ihrer Nummer (1 bis 6) oder ihrem Namen an.</translation>
    </message>
    <message>
        <source>The slots %1 are all named &quot;%2&quot;: name one by its number.</source>
        <translation>Die Listen %1 heißen alle „%2“: Geben Sie eine davon mit ihrer Nummer an.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2 (line %3).</source>
        <translation>%1 konnte nicht gelesen werden: %2 (Zeile %3).</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>StartWait</name>
    <message>
        <source>Dexmoor opens as soon as it has ended.</source>
        <translation>Dexmoor öffnet sich, sobald das beendet ist.</translation>
    </message>
    <message>
        <source>End Dexmoor</source>
        <translation>Dexmoor beenden</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>something went wrong</source>
        <translation>etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a reason and the address or file it concerns</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Could not sync %1 with %2: %3. Nothing here was changed.</source>
        <translation>%1 konnte nicht mit %2 synchronisiert werden: %3. Hier wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3 received, %4 sent, %5 deleted here, %6 deleted there.</source>
        <translation>%1 mit %2 synchronisiert: %3 empfangen, %4 gesendet, %5 hier gelöscht, %6 dort gelöscht.</translation>
    </message>
    <message>
        <source>Conflicts kept as yours, to be asked again at the next sync: %1.</source>
        <translation>Konflikte, bei denen Ihre Werte bleiben (bei der nächsten Synchronisation wird erneut gefragt): %1.</translation>
    </message>
    <message>
        <source>Left on the server: %1.</source>
        <translation>Auf dem Server belassen: %1.</translation>
    </message>
    <message>
        <source>The server has the sync&apos;s changes; the next sync compares both sides again.</source>
        <translation>Der Server hat die Änderungen dieser Synchronisation erhalten; die nächste Synchronisation vergleicht beide Seiten erneut.</translation>
    </message>
    <message>
        <source>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation>Das Protokoll dieser Synchronisation konnte nicht geschrieben werden (%1); die nächste Synchronisation vergleicht beide Seiten erneut.</translation>
    </message>
    <message>
        <source>%1 has a password and was not synced: sync it with &quot;dexmoor --sync&quot; at a terminal.</source>
        <translation>%1 hat ein Passwort und wurde nicht synchronisiert: Synchronisieren Sie die Liste mit „dexmoor --sync“ in einem Terminal.</translation>
    </message>
    <message>
        <source>%1 was not synced: its sync record %2 could not be read: %3.</source>
        <translation>%1 wurde nicht synchronisiert: Das Synchronisationsprotokoll %2 konnte nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>%1 is not linked to an address book: link it in the window first.</source>
        <translation>%1 ist mit keinem Adressbuch verbunden: Verbinden Sie die Liste zuerst im Fenster.</translation>
    </message>
    <message>
        <source>Server password of %1 on %2: </source>
        <translation>Serverpasswort von %1 auf %2: </translation>
    </message>
    <message>
        <source>%1 was not synced: the secret store holds no password for %2 on %3 (%4).</source>
        <translation>%1 wurde nicht synchronisiert: Der Passwortspeicher enthält kein Passwort für %2 auf %3 (%4).</translation>
    </message>
    <message>
        <source>No slot is linked to an address book.</source>
        <translation>Keine Liste ist mit einem Adressbuch verbunden.</translation>
    </message>
</context>
<context>
    <name>SyncFailures</name>
    <message>
        <source>something went wrong</source>
        <translation>etwas ist schiefgegangen</translation>
    </message>
</context>
<context>
    <name>SyncPreview</name>
    <message>
        <source>Your choice for %1</source>
        <translation>Ihre Wahl für %1</translation>
    </message>
    <message>
        <source>no choice to make</source>
        <translation>keine Wahl nötig</translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation>Mit %1 synchronisieren</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers: the contact&apos;s name, its values here, on the server, and the choice.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>On the server</source>
        <translation>Auf dem Server</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ihre Wahl</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Synchronisieren</translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <source>Dexmoor: sync</source>
        <translation>Dexmoor: Synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <source>the card kept changing on the server while Dexmoor wrote it; try again later</source>
        <translation>die Karte hat sich auf dem Server ständig geändert, während Dexmoor sie schrieb; versuchen Sie es später erneut</translation>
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
        <translation>ein Bild mit %1 KB</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label and value</comment>
        <extracomment>A field&apos;s label and its value: &quot;Voice # 222&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What a sync does to a contact on one side (here or on the server): it is added.</extracomment>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>What a sync does to a contact on one side: its values change.</extracomment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>yours: %1</source>
        <extracomment>A conflict&apos;s values here: &quot;yours: Voice # 222&quot;.</extracomment>
        <translation>Ihre Werte: %1</translation>
    </message>
    <message>
        <source>kept aside at the last sync: %1</source>
        <translation>bei der letzten Synchronisation zurückgestellt: %1</translation>
    </message>
    <message>
        <source>the server&apos;s: %1</source>
        <translation>Werte des Servers: %1</translation>
    </message>
    <message>
        <source>deleted (deleted on the server)</source>
        <translation>gelöscht (auf dem Server gelöscht)</translation>
    </message>
    <message>
        <source>deleted (deleted here)</source>
        <translation>gelöscht (hier gelöscht)</translation>
    </message>
    <message>
        <source>comes back (changed on the server after it was deleted here)</source>
        <translation>wird wiederhergestellt (auf dem Server geändert, nachdem er hier gelöscht wurde)</translation>
    </message>
    <message>
        <source>made again (changed here after it was deleted there)</source>
        <translation>neu angelegt (hier geändert, nachdem er dort gelöscht wurde)</translation>
    </message>
    <message>
        <source>not taken: no free record</source>
        <translation>nicht übernommen: kein freier Datensatz</translation>
    </message>
    <message>
        <source>left untouched</source>
        <translation>unangetastet</translation>
    </message>
    <message>
        <source>left as it was</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>too large to fetch: left out</source>
        <translation>zu groß zum Abrufen: ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>A sync&apos;s count of contacts taken from the server.</extracomment>
        <translation>
            <numerusform>%n empfangen</numerusform>
            <numerusform>%n empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>A sync&apos;s count of contacts sent to the server.</extracomment>
        <translation>
            <numerusform>%n gesendet</numerusform>
            <numerusform>%n gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation>
            <numerusform>%n hier gelöscht</numerusform>
            <numerusform>%n hier gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n auf dem Server gelöscht</numerusform>
            <numerusform>%n auf dem Server gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts kept as yours</source>
        <translation>
            <numerusform>%n Konflikt mit Ihren Werten beibehalten</numerusform>
            <numerusform>%n Konflikte mit Ihren Werten beibehalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts taken from the server</source>
        <translation>
            <numerusform>%n Konflikt vom Server übernommen</numerusform>
            <numerusform>%n Konflikte vom Server übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Synced with %1: %2.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the list of what changed (&quot;2 received, 1 sent&quot;).</extracomment>
        <translation>Mit %1 synchronisiert: %2.</translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation>nichts zu ändern</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a list of names that is cut short.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%n contacts left on the server, untouched, for want of free records or a name: %1.</source>
        <translation>
            <numerusform>%n Kontakt blieb mangels freier Datensätze oder eines Namens unangetastet auf dem Server: %1.</numerusform>
            <numerusform>%n Kontakte blieben mangels freier Datensätze oder eines Namens unangetastet auf dem Server: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards could not be fetched and were left out, to be tried again at the next sync: %1.</source>
        <translation>
            <numerusform>%n Karte konnte nicht abgerufen werden und wurde ausgelassen; sie wird bei der nächsten Synchronisation erneut versucht: %1.</numerusform>
            <numerusform>%n Karten konnten nicht abgerufen werden und wurden ausgelassen; sie werden bei der nächsten Synchronisation erneut versucht: %1.</numerusform>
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
            <numerusform>%n Kontakt ändert sich</numerusform>
            <numerusform>%n Kontakte ändern sich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stay as they are</source>
        <translation>
            <numerusform>%n bleibt unverändert</numerusform>
            <numerusform>%n bleiben unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides: choose, for each, whose values to keep.</source>
        <translation>
            <numerusform>%n Kontakt wurde auf beiden Seiten geändert: Wählen Sie, wessen Werte gelten sollen.</numerusform>
            <numerusform>%n Kontakte wurden auf beiden Seiten geändert: Wählen Sie für jeden, wessen Werte gelten sollen.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the first sync: contacts here and on the server are paired by Name.</source>
        <translation>Dies ist die erste Synchronisation: Kontakte hier und auf dem Server werden über den Namen zugeordnet.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Meine Werte behalten</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Werte des Servers übernehmen</translation>
    </message>
    <message>
        <source>Keep mine (ask again next time)</source>
        <translation>Meine Werte behalten (nächstes Mal erneut fragen)</translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation>bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>Ihr Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>die Datei wäre größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission was refused</source>
        <translation>die Berechtigung wurde verweigert</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation>ein Teil des Pfades ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation>es gibt einen Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>der Datenträger hat beim Schreiben einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the name is too long for the disk</source>
        <translation>der Name ist für den Datenträger zu lang</translation>
    </message>
    <message>
        <source>a link in the path leads round in a circle</source>
        <translation>eine Verknüpfung im Pfad führt im Kreis</translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation>ihr UTF-16-Text ist beschädigt</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>it holds no vCard</source>
        <translation>sie enthält keine vCard</translation>
    </message>
</context>
<context>
    <name>WebDavXml</name>
    <message>
        <source>the server&apos;s answer is not a WebDAV multi-status document</source>
        <translation>die Antwort des Servers ist kein WebDAV-Multistatus-Dokument</translation>
    </message>
    <message>
        <source>the server&apos;s answer is malformed XML (%1)</source>
        <translation>die Antwort des Servers ist fehlerhaftes XML (%1)</translation>
    </message>
</context>
<context>
    <name>WindowSlots</name>
    <message>
        <source>%1 is open in the Dexmoor window with changes not yet saved. Save them there (or take them back) first; nothing was changed.</source>
        <translation>%1 ist im Dexmoor-Fenster mit noch nicht gespeicherten Änderungen geöffnet. Speichern Sie sie zuerst dort (oder nehmen Sie sie zurück); es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The Dexmoor window is waiting for an answer. Answer it first; nothing was changed.</source>
        <translation>Das Dexmoor-Fenster wartet auf eine Antwort. Antworten Sie zuerst dort; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is being synced in the Dexmoor window. Try again when that has ended; nothing was changed.</source>
        <translation>%1 wird gerade im Dexmoor-Fenster synchronisiert. Versuchen Sie es erneut, wenn das beendet ist; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>change from the command line</source>
        <translation>Änderung über die Befehlszeile</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window but could not be saved; the window says why.</source>
        <translation>%1 wurde im Dexmoor-Fenster geändert, konnte aber nicht gespeichert werden; das Fenster nennt den Grund.</translation>
    </message>
    <message>
        <source>The Dexmoor window opened another slot meanwhile; nothing was changed.</source>
        <translation>Das Dexmoor-Fenster hat inzwischen eine andere Liste geöffnet; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 was opened in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 wurde inzwischen im Dexmoor-Fenster geöffnet; hier wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation>%1 wurde inzwischen im Dexmoor-Fenster geändert; hier wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is being synced by another Dexmoor command. Try again when that has ended; nothing was changed.</source>
        <translation>%1 wird gerade von einem anderen Dexmoor-Befehl synchronisiert. Versuchen Sie es erneut, wenn dieser beendet ist; es wurde nichts geändert.</translation>
    </message>
</context>
</TS>
