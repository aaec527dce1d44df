-- The reservation right (a detail of C0002) and the administrator flag that
-- reservation entry consults for each user of the suite.
ALTER TABLE ZA010MS ADD COLUMN RSV_LIMIT VARCHAR(2);
ALTER TABLE ZA010MS ADD COLUMN ADMIN_YN VARCHAR(1) DEFAULT 'N';

-- Package prices per hotel, season, package, discount kind, room type and
-- number of persons.
CREATE TABLE CZ040MS (
    UPJANG_CODE  VARCHAR(4)   NOT NULL,
    SEASON_CODE  VARCHAR(2)   NOT NULL,
    PKG_CODE     VARCHAR(4)   NOT NULL,
    DC_CODE      VARCHAR(3)   NOT NULL,
    ROOM_CODE    VARCHAR(4)   NOT NULL,
    INWON        INTEGER      NOT NULL,
    PKG_AMT      BIGINT       DEFAULT 0 NOT NULL,
    U_EMP_NO     VARCHAR(10),
    U_DATE       VARCHAR(19),
    U_IP         VARCHAR(15),
    PRIMARY KEY (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON)
);

-- The reservation module's own user list.
CREATE TABLE CZ050MS (
    EMP_NO     VARCHAR(10)  NOT NULL PRIMARY KEY,
    EMP_NAME   VARCHAR(30),
    USE_YN     VARCHAR(1)   DEFAULT 'Y',
    RSV_YN     VARCHAR(1)   DEFAULT 'N',
    CHK_YN     VARCHAR(1)   DEFAULT 'N',
    U_EMP_NO   VARCHAR(10),
    U_DATE     VARCHAR(19),
    U_IP       VARCHAR(15)
);

-- Packages loaded from a package sheet; a package number is loaded once.
CREATE TABLE JI010MS_3 (
    PAKAGE_NO          VARCHAR(10)  NOT NULL PRIMARY KEY,
    PAKAGE_NAME        VARCHAR(30),
    PKG_MASTER_NO      VARCHAR(10),
    MEMBER_GROUP_CODE  VARCHAR(2),
    POS_SALE_YN        VARCHAR(1),
    COUPON_GUBUN       VARCHAR(1),
    DC_CODE            VARCHAR(3),
    GUEST_TYPE         VARCHAR(3),
    SEASON_CODE        VARCHAR(2),
    ROOM_TYPE          VARCHAR(4),
    INWON_CNT          INTEGER,
    USE_DATE_FROM      VARCHAR(8),
    USE_DATE_TO        VARCHAR(8),
    USE_REMARK         VARCHAR(100),
    SALE_AMT           BIGINT       NOT NULL,
    U_SYS_DATE         VARCHAR(19),
    U_EMP_NO           VARCHAR(10),
    U_IP               VARCHAR(15)
);

-- Package sale amounts loaded from a package sheet, one per package.
CREATE TABLE JI110MS (
    PAKAGE_NO   VARCHAR(10)  NOT NULL PRIMARY KEY,
    SALE_AMT    BIGINT       NOT NULL,
    U_SYS_DATE  VARCHAR(19),
    U_EMP_NO    VARCHAR(10),
    U_IP        VARCHAR(15)
);
