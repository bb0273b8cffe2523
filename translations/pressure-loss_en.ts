<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HelpText</name>
    <message>
        <source> 软件使用说明（本软件只适用于锦岱仪表JW系列质量流量计）</source>
        <translation> Instructions (for Jindai JW series mass flow meters only)</translation>
    </message>
    <message>
        <source> 1、在口径（mm）选项框中选择相对应的口径</source>
        <translation> 1. Choose the meter's bore in the Bore (mm) list</translation>
    </message>
    <message>
        <source> 2、在介质密度输入框中输入相对应的数值，并选择该数值所对应的单位</source>
        <translation> 2. Enter the density in the Density field and choose its unit</translation>
    </message>
    <message>
        <source> 3、在介质流量输入框中输入相对应的流量，并选择该流量所对应的单位</source>
        <translation> 3. Enter the flow in the Mass flow field and choose its unit</translation>
    </message>
    <message>
        <source> 4、在粘度操作框中选择“动力粘度”和“运动粘度”的其中一个,然后</source>
        <translation> 4. In the Viscosity box choose "Dynamic" or "Kinematic", then</translation>
    </message>
    <message>
        <source>    在相对应的输入框中输入数值，并选择所对应的单位</source>
        <translation>    enter the value in the field beside it and choose its unit</translation>
    </message>
    <message>
        <source> 5、在压力损失框中选择适当的单位，单击计算按钮得出压力损失</source>
        <translation> 5. Choose a unit under Loss, click Calculate to get the loss</translation>
    </message>
    <message>
        <source>  注：只负责技术咨询</source>
        <translation>  Note: technical consultation only</translation>
    </message>
    <message>
        <source>锦岱技术 </source>
        <translation>Jindai Technology </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>压损计算V1.1</source>
        <translation>Pressure Loss V1.1</translation>
    </message>
    <message>
        <source>压损计算</source>
        <translation>Pressure loss</translation>
    </message>
    <message>
        <source>口径   mm   </source>
        <translation>Bore   mm</translation>
    </message>
    <message>
        <source>介质密度       </source>
        <translation>Density</translation>
    </message>
    <message>
        <source>介质流量     </source>
        <translation>Mass flow</translation>
    </message>
    <message>
        <source>压力损失      </source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>关于/帮助</source>
        <translation>About/Help</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>粘度   </source>
        <translation>Viscosity</translation>
    </message>
    <message>
        <source>动力粘度  </source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>运动粘度   </source>
        <translation>Kinematic</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>口径选择错误！请从新选择</source>
        <translation>Bore selection error! Please select again</translation>
    </message>
    <message>
        <source>密度单位选择错误！请从新选择</source>
        <translation>Density unit selection error! Please select again</translation>
    </message>
    <message>
        <source>流量单位选择错误！请从新选择</source>
        <translation>Flow unit selection error! Please select again</translation>
    </message>
    <message>
        <source>粘度单位选择错误！请从新选择</source>
        <translation>Viscosity unit selection error! Please select again</translation>
    </message>
    <message>
        <source>压力单位选择错误！请从新选择</source>
        <translation>Pressure unit selection error! Please select again</translation>
    </message>
    <message>
        <source>关于帮助！</source>
        <translation>About/Help</translation>
    </message>
</context>
</TS>
