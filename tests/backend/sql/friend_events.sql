-- A friend's calendar: friends only, never private entries, busy-only entries without words.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('stranger');
select t.befriend('a', 'b');

select t.act_as('a');
insert into public.events (id, title, start_at, end_at, all_day, memo, visibility, done, started_at, ended_at) values
  ('open', '회의', '2025-03-05T09:00', '2025-03-05T10:00', false, '3층', 'everyone', true, '2025-03-05T09:01', null),
  ('busy', '병원', '2025-03-05T11:00', '2025-03-05T12:00', false, '비밀', 'busyOnly', false, null, null),
  ('hidden', '일기', '2025-03-05T13:00', '2025-03-05T14:00', false, '', 'private', false, null, null),
  ('allday', '여행', '2025-03-04T00:00', '2025-03-06T00:00', true, '', 'everyone', false, null, null),
  ('before', '어제', '2025-03-04T09:00', '2025-03-04T10:00', false, '', 'everyone', false, null, null),
  ('after', '내일', '2025-03-06T09:00', '2025-03-06T10:00', false, '', 'everyone', false, null, null);

select t.act_as('b');
create temporary table seen on commit drop as
  select * from public.friend_events(t.id('a'), '2025-03-05', '2025-03-05');
select t.expect_equal(string_agg(event_id, ',' order by start_at, event_id), 'allday,open,busy',
                      'the day''s shared entries in start order')
from seen;
select t.expect_equal((title, memo, busy_only, done, all_day, to_jsonb(start_at) #>> '{}', to_jsonb(started_at) #>> '{}', ended_at)::text,
                      ('회의', '3층', false, true, false, '2025-03-05T09:00:00', '2025-03-05T09:01:00', null::timestamp)::text,
                      'an open entry with its details')
from seen where event_id = 'open';
select t.expect((title, memo) is not distinct from (null::text, null::text) and busy_only,
                'a busy-only entry comes without title and memo')
from seen where event_id = 'busy';
select t.expect_equal(t.count($$select * from public.friend_events(t.id('a'), '2025-03-01', '2025-03-31') where event_id = 'hidden'$$),
                      0::bigint, 'a private entry never leaves its owner');
select t.expect_equal(t.count($$select * from public.friend_events(t.id('a'), '2025-03-04', '2025-03-06')$$),
                      5::bigint, 'both ends of the range are included');

-- Not friends: a stranger, a pending request, oneself, a block.
select t.act_as('stranger');
select t.expect_error($$select * from public.friend_events(t.id('a'), '2025-03-05', '2025-03-05')$$, 'not friends');
select t.act_as('a');
select t.expect_error($$select * from public.friend_events(t.id('a'), '2025-03-05', '2025-03-05')$$, 'not friends');
select t.expect_error($$select * from public.friend_events(t.id('b'), '2025-03-06', '2025-03-05')$$, 'invalid day range');
select t.act_as('stranger');
select public.request_friend(t.code('a'));
select t.expect_error($$select * from public.friend_events(t.id('a'), '2025-03-05', '2025-03-05')$$, 'not friends');
select t.act_as('a');
select public.block_user(t.id('b'));
select t.act_as('b');
select t.expect_error($$select * from public.friend_events(t.id('a'), '2025-03-05', '2025-03-05')$$, 'not friends');

rollback;
