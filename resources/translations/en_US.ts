<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Do you really want to move the %n listed file to the trash?</numerusform>
            <numerusform>Do you really want to move the %n listed files to the trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</source>
        <translation>
            <numerusform>%n file cannot be moved to the trash:
%1
Delete it for good? It cannot be restored.</numerusform>
            <numerusform>%n files cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>The list file %1 is damaged: %n entry could be read from it. The damaged file is kept as %2.</numerusform>
            <numerusform>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</numerusform>
        </translation>
    </message>
</context>
</TS>
