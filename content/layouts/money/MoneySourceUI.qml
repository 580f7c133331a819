import QtQuick
import Qelmara

PopupScreen {
    title: "生财之道"
    closeButton.objectName: "btnpClose"

    MoneySourceRow { objectName: "btnp打工"; text: "打工"; hint: "遣族人外出做活，赚些工钱" }
    MoneySourceRow { objectName: "btnp通商"; text: "通商"; hint: "游商正在庄上，可将余货卖与他" }
    MoneySourceRow { objectName: "btnp贸易"; text: "贸易"; hint: "往来市集，贱买贵卖" }
    MoneySourceRow { objectName: "btnp产业"; text: "产业"; hint: "打理田庄作坊，岁岁有进项" }
    MoneySourceRow { objectName: "btnp元宝兑换"; text: "元宝兑换"; hint: "以元宝换铜币，解燃眉之急" }
}
