-- Friend requests by code, answers, the friend list and removing a relation.
begin;

select t.sign_up('a');
select t.sign_up('b');
select t.sign_up('c');
select t.sign_up('d', '{"nickname": "디", "birth_month": 7, "birth_day": 14}');

select t.act_as('a');
select t.expect_equal(public.request_friend('TOVAK-????'), 'not_found', 'unknown code');
select t.expect_equal(public.request_friend(t.code('a')), 'self', 'own code');
select t.expect_equal(public.request_friend(t.code('b')), 'requested', 'a new request');
select t.expect_equal(public.request_friend(t.code('b')), 'already_requested', 'asked twice');
select t.expect_equal(public.request_friend(lower(t.code('c'))), 'requested', 'codes match in any letter case');

-- A request answered by a request of the other side makes friends.
select t.act_as('c');
select t.expect_equal(public.request_friend(t.code('a')), 'accepted', 'crossing requests');
select t.expect_equal(public.request_friend(t.code('a')), 'already_friends', 'friends already');

-- B sees the incoming request, A the outgoing one.
select t.act_as('b');
select t.expect_equal((direction, other_id, nickname, friend_code)::text,
                      ('incoming', t.id('a'), 'a', t.code('a'))::text, 'incoming row for B')
from public.my_friendships();
select t.act_as('a');
select t.expect_equal(string_agg(direction || ':' || nickname, ',' order by 1), 'friend:c,outgoing:b', 'A''s list, friends first')
from public.my_friendships();

-- Only the addressee answers; refusing removes the request.
select t.act_as('b');
create temporary table request on commit drop as select id from public.my_friendships();
grant select on request to public;
select t.act_as('c');
select t.expect_error('select public.respond_friend_request((select id from request), true)', 'friend request not found');
select t.act_as('a');
select t.expect_error('select public.respond_friend_request((select id from request), true)', 'friend request not found');
select t.act_as('b');
select public.respond_friend_request((select id from request), false);
select t.expect_equal(t.count('select * from public.my_friendships()'), 0::bigint, 'refused request is gone');

-- Accepting makes both sides friends; birthdays are shared with friends only.
select t.act_as('d');
select t.expect_equal(public.request_friend(t.code('a')), 'requested', 'D asks A');
select t.act_as('a');
select t.expect((birth_month, birth_day) is not distinct from (null::integer, null::integer), 'no birthday before accepting')
from public.my_friendships() where other_id = t.id('d');
select public.respond_friend_request((select id from public.my_friendships() where other_id = t.id('d')), true);
select t.expect_equal((direction, birth_month, birth_day)::text, '(friend,7,14)', 'a friend''s birthday')
from public.my_friendships() where other_id = t.id('d');
select t.expect_error(format('select public.respond_friend_request(%L, true)',
                             (select id from public.my_friendships() where other_id = t.id('d'))), 'friend request not found');

-- Either party removes a friendship; a third user cannot.
select t.act_as_owner();
select t.remember('a-c', id) from public.friendships where requester_id = t.id('a') and addressee_id = t.id('c');
select t.act_as('b');
select t.expect_equal(t.affected($$delete from public.friendships where id = t.id('a-c')$$), 0::bigint,
                      'a stranger deletes nothing');
select t.expect_equal(t.count('select * from public.friendships'), 0::bigint, 'a stranger sees no relation of others');
select t.act_as('d');
select t.expect_equal(t.affected('delete from public.friendships'), 1::bigint, 'the requester ends the friendship');
select t.act_as('c');
select t.expect_equal(t.affected($$delete from public.friendships where id = t.id('a-c')$$), 1::bigint,
                      'the addressee ends the friendship');
select t.act_as('a');
select t.expect_equal(t.count('select * from public.my_friendships()'), 0::bigint, 'A has no relations left');

-- Relations are written only through the procedures.
select t.expect_error(format($$insert into public.friendships (requester_id, addressee_id, status) values (%L, %L, 'accepted')$$,
                             t.id('a'), t.id('b')), 'permission denied');
select t.act_as('b');
select public.request_friend(t.code('a'));
select t.expect_error($$update public.friendships set status = 'accepted'$$, 'permission denied');

rollback;
