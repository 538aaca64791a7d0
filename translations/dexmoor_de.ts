<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AddressBookDialog</name>
    <message>
        <source>Choose an address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address books on the server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <extracomment>A button (a verb): links the slot to the chosen address book.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoSync</name>
    <message>
        <source>a sync waits for you: choose Sync now in this button&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record of the last sync could not be read whole; Sync now says what and writes it anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not sync with %2 by itself: no password for it is stored. Sync now asks for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync of %1 with %2 was not kept here: the slot changed meanwhile. The next sync compares both sides again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the sync of %1 with %2 to end...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is tried again at the next occasion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a sync with %2 waiting for you: click here to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not change how %1 syncs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardDavClient</name>
    <message>
        <source>the server did not accept the user name or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not allow this for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such address book on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2: %3</source>
        <extracomment>%1 and %2 are the status and its phrase (&quot;404 Not Found&quot;), %3 what the server said besides</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not offer CardDAV at this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server names no address books for this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server would not take the card (%1 %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardMapping</name>
    <message>
        <source>photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birthdays and anniversaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra e-mail and web addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>job titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicknames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groups</source>
        <extracomment>the groups a contact belongs to (&quot;Family&quot;, &quot;Work&quot;), one of the kinds of data an import keeps beside the fields</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chat addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other details</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexmoor cannot start: the display &quot;%1&quot; cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the slot&apos;s contacts to the file that follows: CSV for a name ending in .csv, else vCard; - for the standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the contacts of the file that follows into the slot: new contacts and completions, as the import preview would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync a linked slot with its address book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync every linked slot that has no password, asking nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the names of the slot&apos;s contacts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find e-mail addresses by name or address in every slot without a password, as mail programs ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;dexmoor --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name one file after the slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dry-run goes with --import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format is mutt or plain, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small address book of six contact lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --import: print the plan only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --query: mutt (a first line, then the addresses) or plain (the addresses alone).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of contacts (vCard, CSV or another slot&apos;s .CON) to import into the open slot, each through the import preview; a running Dexmoor takes them. With --export or --import: the one file of the command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dry-run and --format go with a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: dexmoor [options] [file...]</source>
        <extracomment>the program&apos;s name and its options stay as they are typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot</source>
        <extracomment>what --help calls an option&apos;s value, as in &quot;--export &lt;slot&gt;&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file...]</source>
        <extracomment>as in the usage line</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandRequests</name>
    <message>
        <source>The running Dexmoor does not know this command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running Dexmoor does not open files sent to it yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandRun</name>
    <message>
        <source>dexmoor: its password library failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Dexmoor command is changing the contact files right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files but does not answer; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is needed: it is asked at a terminal, and there is none here. Nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password was given; nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactBook</name>
    <message>
        <source>Slot %1</source>
        <extracomment>one of the six contact lists, called by its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactFile</name>
    <message>
        <source>line %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after line 1, before the first record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after line %1, after record %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after line %1, inside record %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has no line end: the file was cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds a byte that no stored text contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file goes on after line %1, the last line of a contact file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password cannot be stored</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1	Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts as vCard &amp;4.0...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Google Contacts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts as CSV for &amp;Outlook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from %1: the password of %2 was not given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename of %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adding of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty the boxes for a new contact (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the boxes as a contact (Alt+U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the contact (Delete in the name list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the open slot (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Dexmoor (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the slot&apos;s password (Alt+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts from a file (Alt+I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the open slot (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and exit (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <extracomment>The caption over the list of names: the contacts of the open slot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <extracomment>The boxes are locked against typing (a check box, not a state of the file).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>A button: empties the boxes for a new contact.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <extracomment>A button (a verb): stores the boxes as the contact.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>A button (a verb): deletes the contact.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <extracomment>A button: sets the slot&apos;s password.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>A button: saves and ends the program.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot name</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wrong password. Click the slot button to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <comment>slot state</comment>
        <extracomment>Said of the slot button whose slot is open now (an adjective, not the command).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the changes to this contact?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexmoor (%1)</source>
        <extracomment>The main window&apos;s title: the program and the open slot.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is there but cannot be opened (%1), so it is not written over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1 to %2: %3. Nothing on disk was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to import contacts<byte value="xd"/>into this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.CON *.con);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;Dexmoor contact files (*.CON *.con);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the password of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the contacts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts as &amp;vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vcf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to export the<byte value="xd"/>contacts of this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot holds no contacts to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Update </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and puts these details into the contact %2 that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to %2? No keeps %1 and adds %2 as a new contact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A contact named %1 exists. Replace its details with these?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts, as many as a slot can. Delete one to make room for &quot;%2&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Please enter a Contact Name to Delete </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1? The changes typed into the boxes are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contact is named %1. Empty the boxes? The changes typed into them are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot was not renamed: a name cannot hold these characters: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listing saved as %2.Con</source>
        <extracomment>%1 is the slot&apos;s name, %2 its file&apos;s name without the extension (&quot;.Con&quot; is not translated).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to change the<byte value="xd"/>password on this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be set: there was not enough memory. The old password stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new password for %1<byte value="xd"/>(or press ENTER for no password)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new password for %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ. The password was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexmoor %1<byte value="xd"/>A small address book of six contact lists.<byte value="xd"/><byte value="xd"/>The contact files are kept in<byte value="xd"/>%2</source>
        <extracomment>The About message: %1 is the program&apos;s version, %2 the folder of the contact files.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to print the<byte value="xd"/>contacts of this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds no contacts to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported the pages of %n contacts to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvTable</name>
    <message>
        <source>a quoted cell is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no header line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file could not be kept as %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DavTransport</name>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds that may have a fraction (&quot;1.5&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection before its answer was complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection without answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server could not be reached (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sent nothing for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain http is accepted only for this computer itself; use an https address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only https addresses are accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sync was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sent Dexmoor on to another host (%1), which was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not complete its answer within %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1, more than Dexmoor reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server redirects too often or to no valid address</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailsArea</name>
    <message>
        <source>Other details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other</source>
        <extracomment>The label of a phone number or e-mail address added by hand (not home, not work).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a picture that cannot be shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>A button (a verb): removes the photo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The caption of the contact&apos;s free-text note (a noun).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>How a date is typed: year, month and day, as digits (the box reads this order only).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 holds no contacts to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export to %1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a password and was not searched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported 1 contact of %1 to %2.</source>
        <extracomment>%1 is the slot, %2 the file</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n contacts of %1 to %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <extracomment>the person to ask for at a company</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice #</source>
        <extracomment>the number to call; # stands for &quot;number&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data #</source>
        <extracomment>the number of a modem or data line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Address 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Address 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>the products or services a contact deals in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Address</source>
        <extracomment>an e-mail address</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProcedures</name>
    <message>
        <source>The slot is open without contacts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped at line %1; the contacts read before it are open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped at line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2. %3 Before the file is saved over, it is kept as %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2. The slot is open without contacts, and it cannot be saved until the file can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save that was cut short left %1. It is newer than the contact file and may hold the last changes, so it is kept there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name that cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They name %1 as the open file but not its slot, so %2 is open instead, with its own file %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open file they name, %1, is not the file of %2, the slot they name as open, so %3 is open instead, with its own file %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings in %1 do not agree on the open slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings in %1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of them is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What comes before line %1 is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the settings are written again, the file is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2. The contacts open with what %3 holds, without their further numbers, addresses and other details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is kept as %1 before anything is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts in %1 changed outside Dexmoor: they show what the file holds now.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that is in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Dexmoor kept for them beyond that stays in %1 until the next save (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings in %1 could not be written: %2. The window&apos;s place, the open slot, the lock box and the slot names of this run are not kept for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported into %1: %2 new, %3 completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept with their values here: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already there: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not fit, the slot being full: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out for want of a name: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported: %2 (line %3). Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password of %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the password of %1. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no contacts to import.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s columns are not ones Dexmoor knows. Choose the column for each field:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field that takes no column of the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the file&apos;s &amp;values wherever they differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers of the import preview.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File&apos;s values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take</source>
        <extracomment>A check box in a row of the import preview: take the file&apos;s values (a verb).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWording</name>
    <message>
        <source>the card at line %1 has no END:VCARD: it was read up to where the next card begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept with the contact: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 here %2, in the file %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes the file&apos;s values: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fills %1</source>
        <extracomment>The fields an imported contact fills in the existing one: &quot;fills Voice #, Fax #&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>A contact without a name is shown by what it holds first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>A contact that holds nothing at all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>What happens to an imported contact: it is added as a new one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>completes the existing contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs from the existing contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not fit: the slot holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not imported: no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new</source>
        <extracomment>The import preview&apos;s count of contacts that are added as new ones.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete existing contacts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n differ from existing contacts</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already there</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not fit</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a name</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n contacts: %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing changes until you choose Import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n contacts: %1 new, %2 completed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts took the file&apos;s values where they differed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contacts kept their values where the file&apos;s differ.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were already there.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n did not fit: the slot holds %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were not imported: they have no name.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InterchangeCommands</name>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported: %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeychainCredentials</name>
    <message>
        <source>no password is stored for this link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secret store did not answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link %1 to a CardDAV address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address of your contacts server (https), and your user name and password there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <extracomment>The address of the CardDAV server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find address books</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryCredentials</name>
    <message>
        <source>no secret store is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no password is stored for this link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordLine</name>
    <message>
        <source>the password cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file could not be read to keep a copy (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damaged file&apos;s password could not be made safe for its copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 in</source>
        <comment>paper, columns x rows, label size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4 mm</source>
        <comment>paper, columns x rows, label size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print part of Dexmoor cannot be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the print part of Dexmoor is not the one this program was built with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first unused label of a sheet used before, counted along the rows from the top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &amp;sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Dexmoor is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Dexmoor holds the contact files and does not answer: a command waiting for a password at a terminal, perhaps.</source>
        <translation>Ein anderes Dexmoor hält die Kontaktdateien und antwortet nicht: vielleicht ein Befehl, der in einem Terminal auf ein Passwort wartet.</translation>
    </message>
</context>
<context>
    <name>RequestSocket</name>
    <message>
        <source>The request was not understood.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Password of %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not the password of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>the link leads to %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <extracomment>A search area: the contacts&apos; names and contact persons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <extracomment>A search area: the street address lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <extracomment>A search area: the two lines of products a contact deals in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <extracomment>A search area: the internet (e-mail or web) address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Closes the search window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>the network part of Dexmoor cannot be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network part of Dexmoor is not the one this program was built with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds characters that cannot be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <source>%1 holds %2 fields instead of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry is not a card&apos;s record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry names no record from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry names no card on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of synced fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s values kept over a conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not a sync record Dexmoor can read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has a format Dexmoor does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file names no address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card is named by an earlier entry too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 is linked by an earlier entry too</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>This copy of Dexmoor does not take such requests.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotCompanion</name>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotMenus</name>
    <message>
        <source>&amp;Sync now: see what waits for you...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync &amp;automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Link to a CardDAV address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <extracomment>A menu command: ends the slot&apos;s link to its address book.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotSync</name>
    <message>
        <source>record %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is linked to %2. Link it to another address book instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>A reason a file could not be read, and the line of the file it was found at.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a link to an address book, kept in %2, but that file could not be read: %3. Link %1 anew and replace that file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not link %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for address books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no address book for %1. Make one there first, then link again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is linked to %2. &quot;Sync now&quot; on its button&apos;s menu brings both in step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>No secret store is running on this desktop, so the password was not kept: Dexmoor asks for it at each sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink %1 from %2? Its contacts stay here and on the server; they are no longer synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>Its link is kept in %1, which could not be read (%2); unlinking removes that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be unlinked: %2 could not be removed (%3). It stays linked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 sends Dexmoor on to another server, %2. Follow it there, with your user name and password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sync is running. Wait for it to end first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked by its password. Open it with its password first; then it can be linked and synced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not linked to an address book. Choose &quot;Link to a CardDAV address book...&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not synced: its file %2 could not be read through (line %3), and a sync from part of it would delete the rest on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing %1 with %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server password of %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sync %1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was synced: %1 and %2 stay as they were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>an entry and why it could not be read</comment>
        <extracomment>An entry of the record of the last sync, and why it could not be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be read in %1: %2. Those contacts were paired with their cards on the server again by their names.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source><byte value="xd"/>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sync is running. Cancel it? Nothing of it is kept here; the next sync picks up where it stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync was cancelled. Nothing here was changed; the next sync picks up where it stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a failure and its reason</comment>
        <extracomment>%1 says what could not be done (&quot;Could not sync WORK&quot;), %2 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a failure and what it concerns</comment>
        <extracomment>A failure&apos;s reason and what it concerns (a server&apos;s address, a card).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>Nothing here was changed.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slot is named &quot;%1&quot;: name a slot by its number (1 to 6) or by its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slots %1 are all named &quot;%2&quot;: name one by its number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2 (line %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a reason and the address or file it concerns</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sync %1 with %2: %3. Nothing here was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3 received, %4 sent, %5 deleted here, %6 deleted there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicts kept as yours, to be asked again at the next sync: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left on the server: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has the sync&apos;s changes; the next sync compares both sides again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of this sync could not be written (%1); the next sync compares both sides again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a password and was not synced: sync it with &quot;dexmoor --sync&quot; at a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not synced: its sync record %2 could not be read: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not linked to an address book: link it in the window first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server password of %1 on %2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not synced: the secret store holds no password for %2 on %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No slot is linked to an address book.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncFailures</name>
    <message>
        <source>something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncPreview</name>
    <message>
        <source>Your choice for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice to make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>column of contact names</comment>
        <extracomment>Column headers: the contact&apos;s name, its values here, on the server, and the choice.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncProgress</name>
    <message>
        <source>Dexmoor: sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSession</name>
    <message>
        <source>the card kept changing on the server while Dexmoor wrote it; try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a card&apos;s name and why it could not be fetched</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncWording</name>
    <message>
        <source>Other numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other e-mail addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>value and label</comment>
        <extracomment>A value and its label: &quot;555 1234 (cell)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>label and value</comment>
        <extracomment>A field&apos;s label and its value: &quot;Voice # 222&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added</source>
        <extracomment>What a sync does to a contact on one side (here or on the server): it is added.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updated</source>
        <extracomment>What a sync does to a contact on one side: its values change.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yours: %1</source>
        <extracomment>A conflict&apos;s values here: &quot;yours: Voice # 222&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept aside at the last sync: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted (deleted on the server)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted (deleted here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comes back (changed on the server after it was deleted here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made again (changed here after it was deleted there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not taken: no free record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large to fetch: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n received</source>
        <extracomment>A sync&apos;s count of contacts taken from the server.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sent</source>
        <extracomment>A sync&apos;s count of contacts sent to the server.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted here</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts kept as yours</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicts taken from the server</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Synced with %1: %2.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the list of what changed (&quot;2 received, 1 sent&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a list of names that is cut short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts left on the server, untouched, for want of free records or a name: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards could not be fetched and were left out, to be tried again at the next sync: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <extracomment>The sync preview&apos;s first sentence: %1 says how many contacts change (&quot;3 contacts change&quot;), %2 how many stay (&quot;1 stays as it is&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n contacts change</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stay as they are</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides: choose, for each, whose values to keep.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This is the first sync: contacts here and on the server are paired by Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep mine (ask again next time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left as it is</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>the system gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long for the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link in the path leads round in a circle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBytes</name>
    <message>
        <source>its UTF-16 text is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>it holds no vCard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebDavXml</name>
    <message>
        <source>the server&apos;s answer is not a WebDAV multi-status document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is malformed XML (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowSlots</name>
    <message>
        <source>%1 is open in the Dexmoor window with changes not yet saved. Save them there (or take them back) first; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dexmoor window is waiting for an answer. Answer it first; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being synced in the Dexmoor window. Try again when that has ended; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change from the command line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed in the Dexmoor window but could not be saved; the window says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dexmoor window opened another slot meanwhile; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was opened in the Dexmoor window meanwhile; nothing was changed here.</source>
        <translation type="unfinished"></translation>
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
