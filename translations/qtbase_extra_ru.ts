<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<!-- The type column of Qt's file dialog: Qt 6 asks for these under a context that its own
     Russian catalogue does not have. -->
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ярлык</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<!-- The size column of Qt's file dialog, as the program words it (controls/FileSizeColumn):
     Qt's own unit names are not translated at all. -->
<context>
    <name>FileSizeColumn</name>
    <message numerus="yes">
        <source>%n byte</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 кБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 ЭБ</translation>
    </message>
</context>
</TS>
