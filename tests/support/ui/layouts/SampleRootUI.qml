import Qelmara

SampleScreenUI {
    layerType: UILink.Root
    blackBg: false
}
